#pragma once
// The lock of a session: a critical section in the Win32 build, a mutex natively.
// Not recursive. Kept opaque so that no Win32 header reaches the platform-free code.

namespace vorn {

class Lock {
public:
    Lock();
    ~Lock();
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

    void lock();
    void unlock();

private:
    alignas(16) unsigned char storage_[64];
};

// Holds a Lock for the lifetime of a scope.
class LockGuard {
public:
    explicit LockGuard(Lock& l) : lock_(l) { lock_.lock(); }
    ~LockGuard() { lock_.unlock(); }
    LockGuard(const LockGuard&) = delete;
    LockGuard& operator=(const LockGuard&) = delete;

private:
    Lock& lock_;
};

} // namespace vorn
