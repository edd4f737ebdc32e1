/*
 * Builds a std::mutex inside the lock's own storage with placement new, so the destructor has to
 * be called by hand.
 */
#include "platform/lock.h"

#include <mutex>
#include <new>

namespace vorn {

// A larger mutex would be built past the end of storage_.
static_assert(sizeof(std::mutex) <= 64, "mutex fits the lock's storage");

Lock::Lock() { new (storage_) std::mutex(); }
Lock::~Lock() { reinterpret_cast<std::mutex*>(storage_)->~mutex(); }
void Lock::lock() { reinterpret_cast<std::mutex*>(storage_)->lock(); }
void Lock::unlock() { reinterpret_cast<std::mutex*>(storage_)->unlock(); }

} // namespace vorn
