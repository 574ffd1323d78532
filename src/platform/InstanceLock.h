#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace platform {

// Keeps a second copy of the program from running on the same application folder. The lock is a
// file in that folder; a lock left by a process that died is taken over.
class InstanceLock {
public:
    explicit InstanceLock(const QString& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    enum class Outcome {
        Acquired,      // this process now holds the lock
        HeldByAnother, // a running process holds it
        Failed,        // the lock file cannot be made or read (a read-only or missing folder)
    };
    Outcome acquire();
    // Why the last acquire() failed; "" after any other outcome.
    QString errorText() const { return m_error; }

private:
    std::unique_ptr<QLockFile> m_lock;
    QString m_path;
    QString m_error;
};

} // namespace platform
