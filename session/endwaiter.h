#pragma once
// The notifier of a session that no window shows (tools, benchmarks): redraws are taken as handled
// at once, so each one is posted, and a caller can wait for the session's end.

#include "platform/notifier.h"

#include <condition_variable>
#include <mutex>

namespace vorn {

class EndWaiter : public Notifier {
public:
    bool post(uint32_t message, uintptr_t wParam, const void* session) override;
    // Returns once the reader thread has ended.
    void wait();

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool ended_ = false;
};

} // namespace vorn
