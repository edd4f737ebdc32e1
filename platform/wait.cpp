/*
 * Waits with poll() on up to eight descriptors and writes each one's readiness back into its item.
 */
#include "platform/wait.h"

#include <cerrno>
#include <poll.h>

namespace vorn {

int waitForAny(WaitItem* items, int count, int milliseconds)
{
    struct pollfd fds[8];
    if (count < 0 || count > 8)
        return -1;
    for (int i = 0; i < count; ++i) {
        fds[i].fd = items[i].fd;
        fds[i].events = static_cast<short>((items[i].forRead ? POLLIN : 0) | (items[i].forWrite ? POLLOUT : 0));
        fds[i].revents = 0;
        items[i].ready = false;
    }
    int n = poll(fds, static_cast<nfds_t>(count), milliseconds);
    if (n < 0)
        return errno == EINTR ? 0 : -1;
    // poll() reports errors and hang-ups unasked, so any nonzero revents counts, even when neither
    // direction was requested.
    for (int i = 0; i < count; ++i)
        items[i].ready = fds[i].fd >= 0 && fds[i].revents != 0;
    return n;
}

} // namespace vorn
