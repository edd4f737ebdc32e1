#pragma once
// Painting held back while a program synchronises its output (DEC mode 2026): a program that
// redraws its screen sets the mode, writes the frame and resets it, so that no half-written frame
// is ever shown. The window asks the gate on every redraw notification whether to paint now.

#include <cstdint>

namespace vorn {

class SyncGate {
public:
    // A program that sets the mode and never resets it is painted anyway after this long.
    static constexpr uint64_t kLimitMs = 1000;

    // A redraw notification at nowMs while the session's mode is synchronised (or not): true to
    // paint now. While it returns false, the window paints when waitMs() has passed.
    bool paintNow(bool synchronised, uint64_t nowMs);
    // The limit was reached (the window's timer fired): true when the held-back output is to be
    // painted now; the next frame then gets the whole limit again.
    bool limitReached(uint64_t nowMs);
    bool deferring() const { return deferring_; }
    // How long from nowMs until the limit ends the wait.
    uint64_t waitMs(uint64_t nowMs) const;

private:
    bool deferring_ = false;
    uint64_t since_ = 0;
};

} // namespace vorn
