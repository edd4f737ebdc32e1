#pragma once
// An auto-reset event that can also be waited on together with descriptors (see platform/wait.h):
// it is a readable descriptor while set. An eventfd on Linux, a pipe elsewhere (Cygwin), so the
// same object serves the native, Winelib and Cygwin builds.

namespace vorn {

class Event {
public:
    // Not signalled. Null when the descriptor cannot be made.
    static Event* create();
    ~Event();
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void set();
    // Takes the signal if set (auto-reset); true when it was set.
    bool reset();
    // Waits up to milliseconds for the event; true when it was set (and is now taken).
    bool wait(unsigned milliseconds);
    // Readable while the event is set.
    int descriptor() const { return readFd_; }

private:
    Event(int readFd, int writeFd) : readFd_(readFd), writeFd_(writeFd) {}
    int readFd_;
    int writeFd_;
};

} // namespace vorn
