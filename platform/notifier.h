#pragma once
// Where a session's notifications go. The GUI posts them as window messages 1034 to 1039 to its root
// window; tests and tools collect them. post() must not block: it is called by the reader thread.

#include <cstdint>

namespace vorn {

class Notifier {
public:
    virtual ~Notifier() = default;
    // message: 1034 to 1039; wParam as the message defines; session: the address of the Tty.
    // Returns whether the notification was queued for delivery.
    virtual bool post(uint32_t message, uintptr_t wParam, const void* session) = 0;
};

} // namespace vorn
