/*
 * Gives tests their files and expected texts: scratch folders, databases built from a script,
 * label texts, a demo application folder and members of zip files. Paths start from directories
 * fixed at compile time by the TAV_ macros, and the label and demo helpers build on them. Failures
 * surface in three ways: the folder helpers throw, the label and zip helpers record a test failure
 * and carry on, and the demo writer returns a message for its caller to check.
 */
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <stdexcept>

namespace testsupport {

TempFolder::TempFolder() {
    if (!m_dir.isValid()) throw std::runtime_error("cannot create a temporary folder");
}

QString LabelText(const char* type, int index, const QString& lang) {
    static const QStringList kLanguages{"KR", "EG", "GE", "FR", "SP", "JP", "CH", "RU"};
    const QString where = QStringLiteral("%1 %2 (%3)").arg(QString::fromLatin1(type)).arg(index).arg(lang);
    // The language becomes part of a column name, which cannot be a bound parameter, so only
    // listed codes reach the SQL: GE reads column LBLGE.
    if (!kLanguages.contains(lang)) {
        ADD_FAILURE() << "no label language " << lang.toStdString();
        return QStringLiteral("<no label language %1>").arg(where);
    }
    // Opened on the first call with a listed language and kept for the rest of the process, so
    // later calls reuse the connection.
    static std::unique_ptr<platform::Database> table = platform::Database::open(stagePath("LABEL.mdb"), true);
    const QString text =
        table
            ->scalar(
                QStringLiteral("SELECT LBL%1 FROM FORMLABEL WHERE LBLTYPE = ?1 AND TINDEX = ?2").arg(lang),
                {QString::fromLatin1(type), index})
            .toString();
    if (text.isEmpty()) {
        ADD_FAILURE() << "the label table has no text for " << where.toStdString();
        // ADD_FAILURE does not stop the test, so a recognisable placeholder goes back instead of
        // an empty string, which could match an empty caption.
        return QStringLiteral("<no label %1>").arg(where);
    }
    return text;
}

QString TempFolder::file(const QString& relative) const {
    return QDir(m_dir.path()).filePath(relative);
}

void TempFolder::write(const QString& relative, const QByteArray& bytes) const {
    const QString path = file(relative);
    // QFile does not create missing folders, so a nested relative path needs its parents made
    // first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw std::runtime_error(("cannot write " + path).toStdString());
}

QByteArray TempFolder::read(const QString& relative) const {
    QFile f(file(relative));
    // A file that cannot be opened reads the same as an empty one.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

std::unique_ptr<platform::Database> makeDatabase(const QString& path, const QString& script) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    auto db = platform::Database::create(path);
    if (!script.isEmpty()) db->executeScript(script);
    return db;
}

QString sourcePath(const QString& relative) {
    // QDir::filePath returns an absolute argument unchanged, so the base directory applies to
    // relative paths only.
    return QDir(QStringLiteral(TAV_SOURCE_DIR)).filePath(relative);
}
QString stagePath(const QString& relative) {
    return QDir(QStringLiteral(TAV_STAGE_DIR)).filePath(relative);
}

} // namespace testsupport

namespace testsupport {
QString binPath(const QString& name) {
    return QDir(QStringLiteral(TAV_BIN_DIR)).filePath(name);
}
QString WriteDemoAppFolder(const QString& appDir) {
    const QDir app(appDir);
    QProcess gendata;
    gendata.start(binPath(QStringLiteral("gendata")),
                  {QStringLiteral("--out"), app.filePath(QStringLiteral("DATA")), QStringLiteral("--app-dir"),
                   appDir, QStringLiteral("--size"), QStringLiteral("demo")});
    // Waits up to two minutes, as the limit is in milliseconds.
    if (!gendata.waitForFinished(120000) || gendata.exitCode() != 0)
        return QStringLiteral("gendata failed: ") + QString::fromUtf8(gendata.readAllStandardError());
    for (const char* name : {"LABEL.mdb", "USER_BASE.mdb"})
        if (!QFile::copy(stagePath(QString::fromLatin1(name)), app.filePath(QString::fromLatin1(name))))
            return QStringLiteral("cannot copy ") + QString::fromLatin1(name);
    QFile::link(stagePath(QStringLiteral("pictures")), app.filePath(QStringLiteral("pictures")));
    return QString();
}
QByteArray unzipMember(const QString& zip, const QString& member) {
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, member});
    // The exit code means something only after a normal exit, so the status is tested before it.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << "unzip -p " << qPrintable(zip) << " " << qPrintable(member) << " failed";
        return {};
    }
    return p.readAllStandardOutput();
}

} // namespace testsupport
