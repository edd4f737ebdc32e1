#include "window/winbase.h"

#include "window/windowhost.h"
#include "session/tty.h"

namespace vorn {

void WinBase::onKeyDown(UINT virtualKey, LPARAM, bool system)
{
    if (tty && tty->held) {
        // The session has ended: the key closes the window and reaches no program.
        MSG msg;
        const UINT filter = system ? WM_SYSCHAR : WM_CHAR;
        PeekMessageW(&msg, hwnd, filter, filter, PM_REMOVE);
        app->releaseHeldSession(tty);
        return;
    }
    if (virtualKey == VK_CONTROL)
        updateLinkHover(pointerX_, pointerY_, true);
    const uint16_t command = app->findAccelerator(virtualKey);
    if (command != 0) {
        // TranslateMessage has already queued the key's character; a bound key must give none.
        MSG msg;
        const UINT filter = system ? WM_SYSCHAR : WM_CHAR;
        PeekMessageW(&msg, hwnd, filter, filter, PM_REMOVE);
        PostMessageW(hwnd, WM_COMMAND, command, 0);
        return;
    }
    if (!tty)
        return;
    const uint8_t modifiers = modifierState();
    uint8_t bits;
    {
        LockGuard guard(tty->lock);
        bits = tty->sendKey(virtualKey, modifiers);
    }
    notifyFromInput(bits);
}

void WinBase::onImeChar(WCHAR ch)
{
    if (!tty)
        return;
    uint8_t bits;
    {
        LockGuard guard(tty->lock);
        bits = tty->typeChar(static_cast<uint32_t>(ch));
    }
    notifyFromInput(bits);
}

uint8_t WinBase::modifierState()
{
    // One look at the whole state rather than one per key: each is a round trip to the server.
    BYTE keys[256];
    if (!GetKeyboardState(keys))
        return 0;
    uint8_t state = 0;
    if (keys[VK_SHIFT] & 0x80)
        state |= kModifierShift;
    if (keys[VK_CONTROL] & 0x80)
        state |= kModifierCtrl;
    if (keys[VK_MENU] & 0x80)
        state |= kModifierAlt;
    if (keys[VK_CAPITAL] & 1)
        state |= kModifierCapsLock;
    return state;
}

// What typing changed: the window repaints itself for a view the key moved (scrolled to the
// bottom); the rest (the shell's replies and requests) goes the session's way.
void WinBase::notifyFromInput(uint8_t bits)
{
    if (bits & NOTIFY_REDRAW)
        refresh();
    if (const uint8_t rest = bits & static_cast<uint8_t>(~NOTIFY_REDRAW))
        tty->notify(rest);
}

} // namespace vorn
