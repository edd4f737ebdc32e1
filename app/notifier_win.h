#pragma once
// Delivers a session's notifications as messages posted to the application's root window.
// Posting never waits for the GUI thread, so the reader thread may do it holding its lock.

#include <windows.h>

#include "platform/notifier.h"

namespace vorn {

class RootNotifier : public Notifier {
public:
    void setWindow(HWND root) { root_ = root; }
    bool post(uint32_t message, uintptr_t wParam, const void* session) override;

private:
    HWND root_ = nullptr;
};

} // namespace vorn
