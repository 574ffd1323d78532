#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>

namespace pugi {
class xml_document;
struct xml_node_struct;
} // namespace pugi

namespace platform {

// One element of a parsed document. A light handle: it stays valid while the XmlDocument it
// came from (or a copy of it) lives. A null element (not found) answers empty texts and no
// children, so a walk needs no checks at every step.
class XmlElement {
public:
    XmlElement() = default;

    bool isNull() const { return m_node == nullptr; }
    explicit operator bool() const { return m_node != nullptr; }

    QString name() const;
    // The element's own text (its first text or CDATA child), "" when it has none.
    QString text() const;
    QString attribute(const QString& name) const; // "" when missing
    bool hasAttribute(const QString& name) const;

    // Child elements in document order (text, comments and processing instructions are passed over).
    QList<XmlElement> children() const;
    QList<XmlElement> children(const QString& name) const; // names compare exactly
    XmlElement child(const QString& name) const;           // the first one of that name, or null
    QString childText(const QString& name) const;          // text of child(name)
    // Child element name to its text, the last one winning for repeated names: one row of a
    // search answer (a "vo" element) as a map from column to value.
    QHash<QString, QString> childTexts() const;

    XmlElement firstChild() const;  // the first child element, or null
    XmlElement nextSibling() const; // the next element sibling, or null

private:
    friend class XmlDocument;
    explicit XmlElement(pugi::xml_node_struct* node) : m_node(node) {}
    pugi::xml_node_struct* m_node = nullptr;
};

// A parsed XML document. parse() decodes the bytes first when their XML declaration names a
// legacy charset (see Charset); bytes that cannot be decoded, that are not well-formed XML or that
// hold no element fail with a reason. Copies share the same parsed tree.
class XmlDocument {
public:
    XmlDocument();

    bool parse(const QByteArray& received);
    bool isValid() const { return m_valid; }
    QString error() const { return m_error; }
    // The encoding named by the declaration of the last parsed bytes ("" when none).
    QString declaredEncoding() const { return m_encoding; }

    XmlElement root() const; // the document element, null when nothing is parsed

    // The elements at one depth below the document, in document order: depth 1 is the root
    // element, 2 its children, 3 theirs. The web catalogue service's answers carry their items
    // (result, vocnt, vo, val) at depth 3.
    QList<XmlElement> elementsAtDepth(int depth) const;
    // Every element of that name in the document, in document order.
    QList<XmlElement> elementsByName(const QString& name) const;

private:
    std::shared_ptr<pugi::xml_document> m_doc;
    bool m_valid = false;
    QString m_error;
    QString m_encoding;
};

} // namespace platform
