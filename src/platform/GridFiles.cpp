#include "GridFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// The part of a temporary name that says whose it is: this machine and this process. A leftover
// of a process of this machine that no longer runs (killed in the middle of an export) is the
// program's own and may go; any other file stays.
QString machineTag() {
    QString host = QSysInfo::machineHostName();
    host.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9-]")), QStringLiteral("-"));
    return host.left(32);
}

QString ownerTag() {
    return QStringLiteral("tav-%1-%2").arg(machineTag()).arg(qint64(::getpid()));
}

bool processRuns(qint64 pid) {
    if (pid <= 0 || pid != qint64(pid_t(pid))) return false;
    return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}

// Removes the temporary files that exports of this machine's processes left in the folder when
// they were stopped midway: ".<name>.tav-<machine>-<pid>.XXXXXX" of a process that has ended.
void removeLeftovers(const QDir& dir) {
    static const QRegularExpression pattern(
        QStringLiteral("^\\..+\\.tav-([A-Za-z0-9-]*)-(\\d+)\\.[A-Za-z0-9]{6}$"));
    const QString machine = machineTag();
    const QStringList names = dir.entryList({QStringLiteral(".*.tav-*")},
                                            QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::System);
    for (const QString& name : names) {
        const QRegularExpressionMatch m = pattern.match(name);
        if (!m.hasMatch() || m.captured(1) != machine) continue;
        const qint64 pid = m.captured(2).toLongLong();
        if (pid == qint64(::getpid()) || processRuns(pid)) continue;
        QFile::remove(dir.filePath(name));
    }
}

// Makes the written bytes durable before the rename makes them the target: otherwise a crash
// soon after could leave the target name on an empty or partial file.
bool syncToDisk(const QString& path, QString* why) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        if (why) *why = SystemReason(errno);
        if (fd >= 0) ::close(fd);
        return false;
    }
    ::close(fd);
    return true;
}

void syncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd); // the rename itself; a folder that cannot be synced still holds the file
    ::close(fd);
}

} // namespace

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
    removeLeftovers(dir);
    QTemporaryFile tmp(dir.filePath(QStringLiteral(".%1.%2.XXXXXX").arg(fi.fileName(), ownerTag())));
    tmp.setAutoRemove(false);
    if (!tmp.open()) return fail(tmp.errorString());
    m_target = fi.absoluteFilePath();
    m_temp = tmp.fileName();
    tmp.close();
    return true;
}

bool GridPendingFile::commit(QString* error) {
    if (m_temp.isEmpty()) return false;
    auto fail = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(m_target), why);
        return false;
    };
    // keep the permissions of a file being replaced; a new file gets the usual rw-r--r--
    const QFileDevice::Permissions perms = m_existed ? QFile::permissions(m_target)
                                                     : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                           QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QFile::setPermissions(m_temp, perms);
    QString why;
    if (!syncToDisk(m_temp, &why)) return fail(why);
    if (std::rename(QFile::encodeName(m_temp).constData(), QFile::encodeName(m_target).constData()) != 0)
        return fail(SystemReason(errno));
    m_temp.clear();
    syncFolder(QFileInfo(m_target).absolutePath());
    return true;
}

QString SystemReason(int errorNumber) {
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

bool WriteAllBytes(QFileDevice& file, QByteArrayView bytes, QString* why) {
    auto fail = [why](int errorNumber) {
        if (why) *why = SystemReason(errorNumber);
        return false;
    };
    if (!file.flush()) {
        if (why) *why = file.errorString();
        return false;
    }
    const int fd = file.handle();
    if (fd < 0) return fail(EBADF);
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(std::min<qsizetype>(left, qsizetype(1) << 30)));
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(errno);
        }
        if (n == 0) return fail(ENOSPC);
        data += n;
        left -= n;
    }
    return true;
}

bool WriteOutputBytes(const QString& path, QByteArrayView bytes, QString* error) {
    GridPendingFile pending;
    if (!pending.open(path, error)) return false;
    QFile file(pending.tempPath());
    QString why;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        why = file.errorString();
    } else if (WriteAllBytes(file, bytes, &why)) {
        file.close();
        return pending.commit(error);
    }
    if (error) *error = QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), why);
    return false;
}

QString CsvField(const QString& text, bool alwaysQuote) {
    if (!alwaysQuote && !text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace platform
