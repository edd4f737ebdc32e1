#pragma once
// Waiting on several descriptors at once, with a time limit.

namespace vorn {

struct WaitItem {
    int fd = -1;           // ignored when negative
    bool forRead = true;   // wait for input (or hang-up)
    bool forWrite = false; // wait for room to write
    bool ready = false;    // out: the descriptor has what was asked for, or an error or hang-up
};

// Waits until one item is ready or milliseconds pass. Returns the number of ready items, 0 on
// timeout, -1 when the wait itself failed. An interrupted wait counts as a timeout.
int waitForAny(WaitItem* items, int count, int milliseconds);

} // namespace vorn
