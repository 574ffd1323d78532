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

QString TempFolder::file(const QString& relative) const {
    return QDir(m_dir.path()).filePath(relative);
}

void TempFolder::write(const QString& relative, const QByteArray& bytes) const {
    const QString path = file(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw std::runtime_error(("cannot write " + path).toStdString());
}

QByteArray TempFolder::read(const QString& relative) const {
    QFile f(file(relative));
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
QByteArray unzipMember(const QString& zip, const QString& member) {
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, member});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << "unzip -p " << qPrintable(zip) << " " << qPrintable(member) << " failed";
        return {};
    }
    return p.readAllStandardOutput();
}

} // namespace testsupport
