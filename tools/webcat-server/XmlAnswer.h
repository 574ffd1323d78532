#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Builds the service's XML answers: a root element named after the request, section elements
// below it and the items (result, vocnt, vo, val, message) inside the sections. The text is built
// as UTF-8 and converted to the answer's charset at the end; characters the charset cannot hold
// become character references, so no value is lost.
class XmlAnswer {
public:
    explicit XmlAnswer(const QString& root);

    void openSection(const QString& name);
    void closeSection();
    void item(const QString& name, const QString& text);
    void emptyItem(const QString& name, const QStringList& attributeNamesAndValues);
    // One row: <vo><COLUMN>value</COLUMN>...</vo>.
    void row(const QStringList& columns, const QStringList& values);

    qsizetype size() const { return m_body.size(); }

    // The whole document with its declaration, in the charset (nullopt when the charset is unknown).
    std::optional<QByteArray> finish(const QString& charset) const;

    // An element name made from a column name: characters outside XML's name set become "_".
    static QString elementName(const QString& column);
    static QByteArray escape(const QString& text);

private:
    QString m_root;
    QString m_section;
    QByteArray m_body;
    bool m_inSection = false;
};
