/*
 * Keeps a CRITICAL_SECTION in the lock's own storage. Its owner could enter it a second time, but
 * callers must not rely on that: the native build's std::mutex does not allow it.
 */
#include "platform/lock.h"

#include <windows.h>

namespace vorn {

static_assert(sizeof(CRITICAL_SECTION) <= 64, "critical section fits the lock's storage");

static CRITICAL_SECTION* section(unsigned char* storage) { return reinterpret_cast<CRITICAL_SECTION*>(storage); }

Lock::Lock() { InitializeCriticalSection(section(storage_)); }
Lock::~Lock() { DeleteCriticalSection(section(storage_)); }
void Lock::lock() { EnterCriticalSection(section(storage_)); }
void Lock::unlock() { LeaveCriticalSection(section(storage_)); }

} // namespace vorn
