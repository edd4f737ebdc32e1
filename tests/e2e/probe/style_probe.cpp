// Drives changeWindowStyle under Wine, without a shell: a maximised, always-on-top skinned window
// becomes a maximised standard-frame window for the same session at the same restored place, with
// the z-order command of its mode waiting for it and the old window gone; and back, from a
// standard window kept at the bottom to a skinned one. A window without a session stays as it is.
// Before that, the skinned window's activation: the inactive look of its caption buttons, and a
// button press dropped (capture and tracking) when the window stops being active.
// Prints one line per failed check and exits with the number of failures.

#include <cstdio>

#include "check.h"
#include "app/app.h"
#include "frame/skinwindow.h"
#include "session/tty.h"
#include "window/winbase.h"

namespace {

using probe::check;
using probe::failures;

void pump()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// The frame buffer's pixel at window point (x, y), as BGRA in one word.
uint32_t framePixel(const vorn::SkinWindow& w, int x, int y)
{
    const uint8_t* p = w.framePixels + (static_cast<size_t>(y) * w.frameWidth + x) * 4;
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

uint32_t partPixel(const vorn::Skin& skin, vorn::PartId id, vorn::PartState state, int x, int y)
{
    const vorn::SkinPart& part = skin[id];
    const uint8_t* p = part.state[state].pixels.data() + (static_cast<size_t>(y) * part.width + x) * 4;
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

bool layered(HWND hwnd) { return (GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED) != 0; }

// The z-order command posted to hwnd, taken off its queue; 0 when none waits.
WPARAM postedCommand(HWND hwnd)
{
    MSG msg;
    WPARAM id = 0;
    while (PeekMessageW(&msg, hwnd, WM_COMMAND, WM_COMMAND, PM_REMOVE))
        id = msg.wParam;
    return id;
}

POINT restoredTopLeft(HWND hwnd)
{
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    GetWindowPlacement(hwnd, &placement);
    return {placement.rcNormalPosition.left, placement.rcNormalPosition.top};
}

} // namespace

int main()
{
    auto* app = new vorn::App();
    check(vorn::registerWindowClass(app->options.background), "the window class registers");
    vorn::makeFontSet(app->fontSets[0], nullptr, app->options.fontSize[0]);
    check(vorn::loadSkin(app->skin, nullptr), "the built-in skin loads");
    app->rootWindow = CreateWindowExW(0, vorn::kWindowClassName, L"vornRootWindow", WS_POPUP | WS_DISABLED, 0, 0, 0, 0,
                                      nullptr, nullptr, GetModuleHandleW(nullptr), app);
    auto* tty = new vorn::Tty();
    {
        vorn::LockGuard guard(tty->lock);
        tty->resizeScreens(80, 24);
    }
    app->ttys.push_back(tty);

    vorn::WinBase* skinned = app->createWindow(tty, 0, 100, 80, true, false);
    check(skinned && layered(skinned->hwnd), "a skinned window is made");
    if (!skinned)
        return failures;
    pump();
    const HWND oldHwnd = skinned->hwnd;

    // The close button's middle, at (650, 7) of the 658-pixel-wide window.
    auto* frame = dynamic_cast<vorn::SkinWindow*>(skinned);
    check(frame && frame->framePixels && frame->frameWidth == 658, "the skinned window has its frame buffer");
    if (!frame || !frame->framePixels)
        return failures;
    const vorn::Skin& skin = app->skin;
    check(partPixel(skin, vorn::PartId::Close, vorn::Active, 7, 7)
              != partPixel(skin, vorn::PartId::Close, vorn::Inactive, 7, 7),
          "the built-in close button looks different when inactive");
    SendMessageW(oldHwnd, WM_ACTIVATE, WA_ACTIVE, 0);
    check(framePixel(*frame, 650, 7) == partPixel(skin, vorn::PartId::Close, vorn::Active, 7, 7),
          "the active window draws the active close button");
    SendMessageW(oldHwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(650, 7));
    check(frame->press.tracked == vorn::HitRegion::CloseButton && GetCapture() == oldHwnd,
          "a press on the close button tracks it with the capture");
    check(framePixel(*frame, 650, 7) == partPixel(skin, vorn::PartId::Close, vorn::Push, 7, 7),
          "the pressed close button looks pushed");
    SendMessageW(oldHwnd, WM_ACTIVATE, WA_INACTIVE, 0);
    check(frame->press.tracked == vorn::HitRegion::None && !frame->press.pressed && GetCapture() != oldHwnd,
          "deactivation drops the press and the capture");
    check(framePixel(*frame, 650, 7) == partPixel(skin, vorn::PartId::Close, vorn::Inactive, 7, 7),
          "the inactive window draws the inactive close button");
    SendMessageW(oldHwnd, WM_LBUTTONUP, 0, MAKELPARAM(650, 7));
    pump();
    check(IsWindow(oldHwnd), "a release after the dropped press does not close the window");

    // No session: nothing happens.
    skinned->tty = nullptr;
    check(!skinned->changeWindowStyle(), "without a session the style does not change");
    check(app->windows.size() == 1 && IsWindow(oldHwnd), "without a session the window stays");
    skinned->tty = tty;

    // Maximised and always on top, to the standard frame.
    skinned->zOrderMode = 1;
    ShowWindow(oldHwnd, SW_SHOWMAXIMIZED);
    pump();
    check(IsZoomed(oldHwnd) != 0, "the skinned window is maximised");
    check(skinned->changeWindowStyle(), "the skinned window changes its style");
    check(!IsWindow(oldHwnd), "the skinned window is gone");
    check(app->windows.size() == 1, "one window is left");
    vorn::WinBase* standard = app->windows.empty() ? nullptr : app->windows[0];
    if (!standard)
        return failures;
    check(!layered(standard->hwnd), "the new window has the standard frame");
    check(standard->tty == tty, "the new window shows the same session");
    check(IsZoomed(standard->hwnd) != 0, "the new window is maximised");
    const POINT place = restoredTopLeft(standard->hwnd);
    check(place.x == 100 && place.y == 80, "the new window restores to the old window's place");
    check(postedCommand(standard->hwnd) == 37920, "the new window is asked to stay on top");
    pump();

    // Kept at the bottom, not maximised, back to the skinned frame.
    const HWND standardHwnd = standard->hwnd;
    ShowWindow(standardHwnd, SW_RESTORE);
    pump();
    {
        vorn::LockGuard guard(tty->lock);
        check(tty->currentScreen->pageW == 80 && tty->currentScreen->pageH == 24,
              "restored, the standard window has the session's 80 x 24 cells");
    }
    standard->zOrderMode = 2;
    check(standard->changeWindowStyle(), "the standard window changes its style");
    check(!IsWindow(standardHwnd), "the standard window is gone");
    vorn::WinBase* back = app->windows.size() == 1 ? app->windows[0] : nullptr;
    check(back != nullptr, "one window is left again");
    if (!back)
        return failures;
    check(layered(back->hwnd), "the new window is skinned");
    check(back->tty == tty, "the skinned window shows the same session");
    check(IsZoomed(back->hwnd) == 0, "the skinned window is not maximised");
    RECT r;
    GetWindowRect(back->hwnd, &r);
    check(r.left == 100 && r.top == 80, "the skinned window sits where the standard one was");
    check(postedCommand(back->hwnd) == 37936, "the skinned window is asked to stay at the bottom");
    int width = 80, height = 24;
    back->cellsToWindowSize(width, height);
    check(r.right - r.left == width && r.bottom - r.top == height, "the skinned window holds the 80 x 24 cells");

    DestroyWindow(back->hwnd);
    pump();
    return failures;
}
