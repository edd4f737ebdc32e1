/*
 * Acknowledges redraws as they are posted and turns the end message into a flag that wait() blocks
 * on.
 */
#include "session/endwaiter.h"

#include "session/tty.h"

namespace vorn {

bool EndWaiter::post(uint32_t message, uintptr_t, const void* session)
{
    if (message == kMsgRedraw) {
        static_cast<Tty*>(const_cast<void*>(session))->redrawHandled();
    } else if (message == kMsgEnded) {
        std::lock_guard<std::mutex> g(mutex_);
        ended_ = true;
        cv_.notify_all();
    }
    return true;
}

void EndWaiter::wait()
{
    std::unique_lock<std::mutex> g(mutex_);
    // The flag stays set, so an end posted before wait() is not missed.
    cv_.wait(g, [this] { return ended_; });
}

} // namespace vorn
