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

    // True when this process now holds the lock.
    bool acquire();

private:
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace platform
