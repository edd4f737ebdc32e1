/*
 * Turns mouse input into link clicks, mouse reports to the session, selection, paste and the popup
 * menu. The button and move handlers get client pixels and convert them in place, so x and y are
 * cells from clientToCell on. A left press starts the selection, moves extend it while leftDown
 * holds, and the release copies it. Session calls run under the tty's lock; refreshing, copying,
 * pasting and the menu come after its release.
 */
#include "window/winbase.h"

#include "session/tty.h"
#include "window/mouse.h"

namespace vorn {

namespace {

constexpr int kLeftButton = 0;
constexpr int kMiddleButton = 1;
constexpr int kRightButton = 2;

} // namespace

void WinBase::onLButtonDown(int x, int y)
{
    const uint32_t now = GetTickCount();
    ClickLimits limits;
    limits.time = GetDoubleClickTime();
    limits.dx = GetSystemMetrics(SM_CXDOUBLECLK);
    limits.dy = GetSystemMetrics(SM_CYDOUBLECLK);
    // The count is also the selection unit of the drag that follows. After a press with count 0,
    // more quick presses on the spot give 1, 2 and then 0 again.
    clickCount = nextClickCount(clickCount, now, lastClickTime, x, y, lastClickX, lastClickY, limits);
    // A press taken as a link click returns before leftDown is set and before a selection starts.
    if (ctrlClick(x, y, modifierState()))
        return;
    leftDown = true;
    // Kept in pixels, before the conversion below overwrites x and y, because the click limits are
    // in pixels.
    lastClickTime = now;
    lastClickX = x;
    lastClickY = y;
    if (!tty)
        return;
    clientToCell(x, y);
    // With the capture, moves and the release still arrive when the pointer has left the window.
    SetCapture(hwnd);
    const uint8_t modifiers = modifierState();
    {
        LockGuard guard(tty->lock);
        tty->sendMouseReport(kLeftButton, x, y, true, modifiers);
        // A double or triple click selects its word or line at once.
        tty->currentScreen->selectStart(x, y);
        tty->currentScreen->selectExtend(x, y, static_cast<uint32_t>(clickCount));
    }
    refresh();
}

void WinBase::onMouseMove(int x, int y)
{
    // Needs pixels and takes the tty's lock itself, so it comes before the conversion and the
    // guard.
    updateLinkHover(x, y, (GetKeyState(VK_CONTROL) & 0x8000) != 0);
    if (!leftDown || !tty)
        return;
    clientToCell(x, y);
    bool changed;
    {
        LockGuard guard(tty->lock);
        changed = tty->currentScreen->selectExtend(x, y, static_cast<uint32_t>(clickCount));
    }
    if (changed)
        refresh();
}

void WinBase::onLButtonUp(int x, int y)
{
    if (!leftDown)
        return;
    leftDown = false;
    ReleaseCapture();
    if (!tty)
        return;
    clientToCell(x, y);
    const uint8_t modifiers = modifierState();
    {
        LockGuard guard(tty->lock);
        tty->sendMouseReport(kLeftButton, x, y, false, modifiers);
    }
    copySelection();
}

void WinBase::onMButtonDown(int x, int y)
{
    if (tty) {
        clientToCell(x, y);
        const uint8_t modifiers = modifierState();
        LockGuard guard(tty->lock);
        // A true result ends the click here; otherwise it pastes.
        if (tty->sendMouseReport(kMiddleButton, x, y, true, modifiers))
            return;
    }
    pasteClipboard();
}

void WinBase::onMButtonUp(int x, int y)
{
    if (!tty)
        return;
    clientToCell(x, y);
    const uint8_t modifiers = modifierState();
    LockGuard guard(tty->lock);
    tty->sendMouseReport(kMiddleButton, x, y, false, modifiers);
}

void WinBase::onRButtonDown(int x, int y)
{
    clientToCell(x, y);
    if (tty) {
        const uint8_t modifiers = modifierState();
        LockGuard guard(tty->lock);
        // The guard ends with the enclosing block, since showPopupMenu takes the same lock to read
        // the menu's state.
        if (tty->sendMouseReport(kRightButton, x, y, true, modifiers))
            return;
    }
    // The menu opens on the press, at the mouse cursor; its "&Copy" calls copyToCell.
    showPopupMenu(x, y, true);
}

void WinBase::onRButtonUp(int x, int y)
{
    if (!tty)
        return;
    clientToCell(x, y);
    const uint8_t modifiers = modifierState();
    LockGuard guard(tty->lock);
    tty->sendMouseReport(kRightButton, x, y, false, modifiers);
}

// Extends the selection by characters, whatever unit clickCount holds, and copies it even when the
// extension changed nothing.
void WinBase::copyToCell(int column, int row)
{
    if (!tty)
        return;
    bool changed;
    {
        LockGuard guard(tty->lock);
        changed = tty->currentScreen->selectExtend(column, row, SELECT_CHAR);
    }
    if (changed)
        refresh();
    copySelection();
}

} // namespace vorn
