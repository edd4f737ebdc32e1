#pragma once
// Threads of the sessions. A reader thread posts window messages, so in the Win32 build it is made
// with CreateThread (Wine and Windows know only such threads); natively it is a std::thread.

namespace vorn {

class Event;

class Thread {
public:
    using Routine = void (*)(void* argument);

    // Starts routine(argument) on a new thread; null when the thread cannot be made.
    static Thread* start(Routine routine, void* argument);
    // Waits for the routine to end, also when join() timed out or terminate() was refused.
    ~Thread();

    // Waits up to milliseconds for the routine to return; true when it has.
    bool join(unsigned milliseconds);
    // Ends a thread that did not return in time. TerminateThread in the Win32 build; natively there
    // is no forced termination, so this waits for the routine to return.
    void terminate();

    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    struct State; // the platform's thread, opaque here

private:
    Thread() = default;
    State* state_ = nullptr;
};

} // namespace vorn
