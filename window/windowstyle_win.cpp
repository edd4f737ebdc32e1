#include "window/winbase.h"

#include "window/commands.h"
#include "window/windowhost.h"

namespace vorn {

namespace {

// The z-order commands the new window is given, by zOrderMode: normal, always on top, always at
// the bottom.
constexpr uint16_t kZOrderCommand[] = {kCmdZOrderNormal, kCmdZOrderTop, kCmdZOrderBottom};

} // namespace

bool WinBase::changeWindowStyle()
{
    if (!tty)
        return false;
    const bool skinned = frameKind() == FrameKind::skinned;
    const bool zoomed = IsZoomed(hwnd) != 0;
    const uint16_t zOrder = kZOrderCommand[zOrderMode <= 2 ? zOrderMode : 0];
    if (zoomed)
        ShowWindow(hwnd, SW_RESTORE);
    Tty* shown = tty;
    WinBase* fresh = app->createWindow(shown, fontIndex, posX, posY, !skinned, false);
    if (!fresh)
        return false;
    // This object ends here: nothing of it may be touched after attachTty(null).
    attachTty(nullptr);
    fresh->attachTty(shown);
    PostMessageW(fresh->hwnd, WM_COMMAND, zOrder, 0);
    if (zoomed)
        ShowWindow(fresh->hwnd, SW_SHOWMAXIMIZED);
    return true;
}

} // namespace vorn
