#include "GridFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

GridPendingFile::~GridPendingFile() {
    if (!m_temp.isEmpty()) QFile::remove(m_temp);
}

bool GridPendingFile::open(const QString& target, QString* error) {
    auto fail = [&](const QString& why) {
        if (error) *error = QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(target), why);
        return false;
    };
    if (target.trimmed().isEmpty()) {
        if (error) *error = QStringLiteral("No file name was given.");
        return false;
    }
    const QFileInfo fi(target);
    if (fi.isDir()) return fail(QStringLiteral("it is a folder."));
    m_existed = fi.exists();
    if (m_existed && !fi.isWritable()) return fail(QStringLiteral("the file is read-only."));
    const QDir dir = fi.absoluteDir();
    if (!dir.exists()) return fail(QStringLiteral("the folder does not exist."));
    QTemporaryFile tmp(dir.filePath(QStringLiteral(".%1.XXXXXX").arg(fi.fileName())));
    tmp.setAutoRemove(false);
    if (!tmp.open()) return fail(tmp.errorString());
    m_target = fi.absoluteFilePath();
    m_temp = tmp.fileName();
    tmp.close();
    return true;
}

bool GridPendingFile::commit(QString* error) {
    if (m_temp.isEmpty()) return false;
    // keep the permissions of a file being replaced; a new file gets the usual rw-r--r--
    const QFileDevice::Permissions perms = m_existed ? QFile::permissions(m_target)
                                                     : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                           QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QFile::setPermissions(m_temp, perms);
    if (std::rename(QFile::encodeName(m_temp).constData(), QFile::encodeName(m_target).constData()) != 0) {
        if (error)
            *error =
                QStringLiteral("Cannot write %1: %2")
                    .arg(QDir::toNativeSeparators(m_target), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    m_temp.clear();
    return true;
}

} // namespace platform
