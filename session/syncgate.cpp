/*
 * Holds painting back from the first synchronised redraw until the mode ends or kLimitMs has
 * passed since since_.
 */
#include "session/syncgate.h"

namespace vorn {

bool SyncGate::paintNow(bool synchronised, uint64_t nowMs)
{
    if (!synchronised) {
        deferring_ = false;
        return true;
    }
    if (!deferring_) {
        deferring_ = true;
        since_ = nowMs;
        return false;
    }
    return limitReached(nowMs);
}

bool SyncGate::limitReached(uint64_t nowMs)
{
    if (!deferring_ || nowMs - since_ < kLimitMs)
        return false;
    // deferring_ stays set, so a wait begun at 5000 paints at 6000 and next at 7000.
    since_ = nowMs;
    return true;
}

uint64_t SyncGate::waitMs(uint64_t nowMs) const
{
    const uint64_t waited = nowMs - since_;
    return waited >= kLimitMs ? 0 : kLimitMs - waited;
}

} // namespace vorn
