#include "InstanceLock.h"

#include <QDir>
#include <QLockFile>

namespace platform {

InstanceLock::InstanceLock(const QString& folder)
    : m_lock(std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("tav.lock")))),
      m_path(QDir(folder).filePath(QStringLiteral("tav.lock"))) {
    m_lock->setStaleLockTime(0); // only a dead owner makes the lock stale
}

InstanceLock::~InstanceLock() = default;

InstanceLock::Outcome InstanceLock::acquire() {
    m_error.clear();
    if (m_lock->isLocked() || m_lock->tryLock(0)) return Outcome::Acquired;
    // Only a lock that a live process holds means another copy; a lock file that cannot be made
    // (no write access, no such folder) is a fault of its own.
    switch (m_lock->error()) {
    case QLockFile::LockFailedError:
        return Outcome::HeldByAnother;
    case QLockFile::PermissionError:
        m_error = QStringLiteral("the lock file %1 cannot be created: permission denied")
                      .arg(QDir::toNativeSeparators(m_path));
        return Outcome::Failed;
    default:
        m_error = QStringLiteral("the lock file %1 cannot be created").arg(QDir::toNativeSeparators(m_path));
        return Outcome::Failed;
    }
}

} // namespace platform
