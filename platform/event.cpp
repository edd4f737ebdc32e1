/*
 * Signals through a descriptor: set() makes it readable, reset() empties it and tells whether
 * anything was there, and wait() sleeps in waitForAny and then takes the signal through reset().
 * On Linux one eventfd serves as both ends; elsewhere a pipe has two. The ends are non-blocking,
 * so a full pipe does not stall set() and an empty one does not stall reset().
 */
#include "platform/event.h"

#include "platform/wait.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/eventfd.h>
#endif

namespace vorn {

Event* Event::create()
{
#ifdef __linux__
    int fd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (fd < 0)
        return nullptr;
    return new Event(fd, fd);
#else
    int fds[2];
    if (pipe(fds) != 0)
        return nullptr;
    for (int fd : fds) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    return new Event(fds[0], fds[1]);
#endif
}

Event::~Event()
{
    close(readFd_);
    // With an eventfd both members hold the same descriptor, which must be closed only once.
    if (writeFd_ != readFd_)
        close(writeFd_);
}

void Event::set()
{
#ifdef __linux__
    uint64_t one = 1;
    ssize_t r = write(writeFd_, &one, sizeof one);
#else
    // A full pipe is already set: the byte is not needed.
    char one = 1;
    ssize_t r = write(writeFd_, &one, 1);
#endif
    (void)r;
}

bool Event::reset()
{
#ifdef __linux__
    uint64_t count = 0;
    // The read returns the counter and zeroes it, so three set() calls give one true reset(); at
    // zero it fails at once.
    return read(readFd_, &count, sizeof count) == static_cast<ssize_t>(sizeof count);
#else
    char buf[64];
    bool was = false;
    // Takes all pending bytes, so that many set() calls count as one signal.
    while (read(readFd_, buf, sizeof buf) > 0)
        was = true;
    return was;
#endif
}

bool Event::wait(unsigned milliseconds)
{
    WaitItem item;
    item.fd = readFd_;
    // Larger values, such as 0xFFFFFFFF, would turn negative as an int.
    int limit = milliseconds > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int>(milliseconds);
    if (waitForAny(&item, 1, limit) <= 0)
        return false;
    // Another waiter may have taken the signal since the wait ended; the result is then false,
    // even before the time is up.
    return reset();
}

} // namespace vorn
