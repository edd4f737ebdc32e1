/*
 * Posts session notifications to the root window, returning false until one is set.
 */
#include "app/notifier_win.h"

namespace vorn {

bool RootNotifier::post(uint32_t message, uintptr_t wParam, const void* session)
{
    return root_
           && PostMessageW(root_, message, static_cast<WPARAM>(wParam), reinterpret_cast<LPARAM>(session)) != FALSE;
}

} // namespace vorn
