/*
 * Runs a routine on a CreateThread thread and waits on its handle, which the system signals when
 * the thread ends, so no flag or mutex is needed.
 */
#include "platform/thread.h"

#include <new>
#include <windows.h>

namespace vorn {

struct Thread::State {
    Routine routine;
    void* argument;
    HANDLE handle;
};

static DWORD WINAPI threadEntry(LPVOID p)
{
    auto* s = static_cast<Thread::State*>(p);
    s->routine(s->argument);
    return 0;
}

Thread* Thread::start(Routine routine, void* argument)
{
    Thread* t = new (std::nothrow) Thread();
    if (!t)
        return nullptr;
    t->state_ = new (std::nothrow) State{routine, argument, nullptr};
    if (!t->state_) {
        delete t;
        return nullptr;
    }
    // The thread may run before handle is assigned; threadEntry reads just routine and argument,
    // which are already set.
    t->state_->handle = CreateThread(nullptr, 0, threadEntry, t->state_, 0, nullptr);
    if (!t->state_->handle) {
        delete t;
        return nullptr;
    }
    return t;
}

Thread::~Thread()
{
    if (state_ && state_->handle) {
        WaitForSingleObject(state_->handle, INFINITE);
        CloseHandle(state_->handle);
    }
    delete state_;
}

// Waiting leaves the handle open and signalled, so join() can be repeated; 0 milliseconds only
// polls.
bool Thread::join(unsigned milliseconds) { return WaitForSingleObject(state_->handle, milliseconds) == WAIT_OBJECT_0; }

void Thread::terminate() { TerminateThread(state_->handle, 0); }

} // namespace vorn
