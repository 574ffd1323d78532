#pragma once

#include "platform/Database.h"

#include <QLocale>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace testsupport {

// A fresh folder that is removed when the test ends.
class TempFolder {
public:
    TempFolder();
    QString path() const { return m_dir.path(); }
    QString file(const QString& relative) const;
    void write(const QString& relative, const QByteArray& bytes) const;
    QByteArray read(const QString& relative) const;

private:
    QTemporaryDir m_dir;
};

// The locale that numbers and dates are shown in, for as long as the guard lives: a test that
// expects a format pins it, and the locale before it comes back however the test ends.
class LocaleGuard {
public:
    explicit LocaleGuard(const QLocale& locale) : m_before(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(m_before); }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

private:
    QLocale m_before;
};

// Creates a database at path and runs the SQL script on it.
std::unique_ptr<platform::Database> makeDatabase(const QString& path, const QString& script = QString());

// The text of a label (FORMLABEL) in a language as the built label table holds it, read
// straight from the table, not through the program's look-up: what a message test expects. A label
// missing or empty there fails the test.
QString LabelText(const char* type, int index, const QString& lang = QStringLiteral("EG"));

QString sourcePath(const QString& relative); // a file of the source tree
QString stagePath(const QString& relative);  // a file of the built application folder
QString binPath(const QString& name);        // a program built into build/bin
// Writes an application folder on the generated demo data into `appDir`: DATA from the generator,
// the shipped LABEL and USER_BASE databases beside it and a link to the pictures. Returns what went
// wrong, empty when the folder is ready.
QString WriteDemoAppFolder(const QString& appDir);
// One member of a zip file (a spreadsheet's sheet XML), read with unzip; a failure fails the test.
QByteArray unzipMember(const QString& zip, const QString& member);

} // namespace testsupport
