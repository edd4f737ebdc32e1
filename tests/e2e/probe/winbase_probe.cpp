// Drives WinBase windows directly under Wine, without a shell: message routing before WM_CREATE,
// the dispatch results, the frame insets of the scroll-bar options, the outer size of the cell
// grid, the work-area placement of a first window, the root window's handling of session
// notifications (captions, requests, hidden sessions, a session's end) and the destruction by
// attachTty(null).
// Prints one line per failed check and exits with the number of failures.

#include <cstdio>
#include <string>

#include "check.h"
#include "app/app.h"
#include "session/tty.h"
#include "window/winbase.h"

namespace {

using probe::check;
using probe::failures;

class ProbeWindow : public vorn::WinBase {
public:
    using WinBase::WinBase;

    LRESULT windowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (firstMessage == 0)
            firstMessage = message;
        return WinBase::windowProc(message, wParam, lParam);
    }
    void onPaint() override
    {
        ++paints;
        WinBase::onPaint();
    }
    void onKeyDown(UINT virtualKey, LPARAM lParam, bool system) override
    {
        lastKeySystem = system;
        ++keys;
        WinBase::onKeyDown(virtualKey, lParam, system);
    }
    void onMouseMove(int x, int y) override
    {
        mouseX = x;
        mouseY = y;
    }
    void onMouseWheel(int notches) override { wheel = notches; }
    bool onCommand(uint16_t id) override
    {
        lastCommand = id;
        return id == 37680;
    }

    UINT firstMessage = 0;
    int paints = 0;
    int keys = 0;
    bool lastKeySystem = false;
    int mouseX = 0, mouseY = 0, wheel = 0;
    uint16_t lastCommand = 0;
};

std::u16string caption(HWND hwnd)
{
    WCHAR text[256] = {};
    GetWindowTextW(hwnd, text, 256);
    std::u16string out;
    for (const WCHAR* c = text; *c; ++c)
        out.push_back(static_cast<char16_t>(*c));
    return out;
}

vorn::Tty* makeSession(vorn::App& app)
{
    auto* tty = new vorn::Tty();
    {
        vorn::LockGuard guard(tty->lock);
        tty->resizeScreens(80, 24);
    }
    app.ttys.push_back(tty);
    return tty;
}

void pump()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

ProbeWindow* makeWindow(vorn::App& app, vorn::Tty* tty, int x, int y, bool first)
{
    auto* window = new ProbeWindow(&app);
    if (!window->createWindowFor(tty, 0, x, y, first)) {
        delete window;
        return nullptr;
    }
    app.windows.push_back(window);
    return window;
}

} // namespace

int main()
{
    auto* app = new vorn::App();
    check(vorn::registerWindowClass(app->options.background), "the window class registers");
    vorn::makeFontSet(app->fontSets[0], nullptr, app->options.fontSize[0]);
    check(app->fontSets[0].cellWidth > 0 && app->fontSets[0].cellHeight > 0, "the font set has a cell size");

    app->rootWindow = CreateWindowExW(0, vorn::kWindowClassName, L"vornRootWindow", WS_POPUP | WS_DISABLED, 0, 0, 0, 0,
                                      nullptr, nullptr, GetModuleHandleW(nullptr), app);
    check(app->rootWindow != nullptr, "the root window is made");
    vorn::Tty* tty = makeSession(*app);

    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);

    // "-0-0": the first window's right and bottom edges on the work area's.
    app->options.geometry.x = -1;
    app->options.geometry.y = -1;
    ProbeWindow* w = makeWindow(*app, tty, CW_USEDEFAULT, CW_USEDEFAULT, true);
    check(w != nullptr, "a window is made for a session");
    if (!w)
        return failures;
    check(w->firstMessage == WM_CREATE, "the first message that reaches the object is WM_CREATE");
    RECT r;
    GetWindowRect(w->hwnd, &r);
    check(r.right == work.right && r.bottom == work.bottom, "-0-0 puts the window in the bottom-right corner");
    int cw = 80, ch = 24;
    w->cellsToWindowSize(cw, ch);
    check(r.right - r.left == cw && r.bottom - r.top == ch, "the outer size is that of 80 x 24 cells");
    unsigned columns = static_cast<unsigned>(r.right - r.left), rows = static_cast<unsigned>(r.bottom - r.top);
    w->windowSizeToCells(columns, rows);
    check(columns == 80 && rows == 24, "the outer size gives back 80 x 24 cells");

    // The scroll bar: on the right with scrollRight (the default), part of the insets.
    const DWORD style = w->windowStyle();
    check((style & WS_VSCROLL) != 0 && (w->windowExStyle() & WS_EX_LEFTSCROLLBAR) == 0,
          "a right scroll bar by default");
    RECT plain = {0, 0, 0, 0};
    AdjustWindowRectEx(&plain, style, FALSE, w->windowExStyle());
    check(w->insets.right - plain.right == GetSystemMetrics(SM_CXVSCROLL) && w->insets.left == plain.left,
          "the scroll bar's width is in the right inset");
    w->scrollRight = false;
    RECT left;
    w->frameInsets(&left, style, w->windowExStyle());
    check(plain.left - left.left == GetSystemMetrics(SM_CXVSCROLL) && (w->windowExStyle() & WS_EX_LEFTSCROLLBAR),
          "without scrollRight the scroll bar is on the left");
    w->scrollHide = true;
    RECT hidden;
    w->frameInsets(&hidden, w->windowStyle(), w->windowExStyle());
    RECT bare = {0, 0, 0, 0};
    AdjustWindowRectEx(&bare, w->windowStyle(), FALSE, 0);
    check((w->windowStyle() & WS_VSCROLL) == 0 && EqualRect(&hidden, &bare) && w->windowExStyle() == 0,
          "scrollHide: no scroll bar, no width for it");
    w->scrollHide = false;
    w->scrollRight = true;

    // A change of the frame metrics keeps the cell grid: the window was laid out for a thinner
    // frame, and after WM_SETTINGCHANGE it is 80 x 24 cells under the real one.
    const RECT real = w->insets;
    w->insets = {real.left + 2, real.top + 2, real.right - 2, real.bottom - 2};
    int thinWidth = 80, thinHeight = 24;
    w->cellsToWindowSize(thinWidth, thinHeight);
    SetWindowPos(w->hwnd, nullptr, 0, 0, thinWidth, thinHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    GetWindowRect(w->hwnd, &r);
    check(r.right - r.left == thinWidth, "the window takes the size for the thinner frame");
    SendMessageW(w->hwnd, WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, 0);
    check(EqualRect(&w->insets, &real), "the frame-metrics change takes the new insets");
    GetWindowRect(w->hwnd, &r);
    check(r.right - r.left == cw && r.bottom - r.top == ch, "the frame-metrics change keeps 80 x 24 cells");

    // Dispatch results.
    HDC dc = GetDC(w->hwnd);
    check(SendMessageW(w->hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) == 0, "WM_ERASEBKGND returns 0");
    ReleaseDC(w->hwnd, dc);
    check(SendMessageW(w->hwnd, WM_CHAR, 'a', 0) == 1 && SendMessageW(w->hwnd, WM_SYSCHAR, 'a', 0) == 1,
          "WM_CHAR and WM_SYSCHAR are swallowed");
    SendMessageW(w->hwnd, WM_SYSKEYDOWN, VK_F5, 0);
    check(w->keys == 1 && w->lastKeySystem, "WM_SYSKEYDOWN reaches onKeyDown as a system key");
    SendMessageW(w->hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(static_cast<WORD>(-5), static_cast<WORD>(-7)));
    check(w->mouseX == -5 && w->mouseY == -7, "mouse positions are sign-extended");
    SendMessageW(w->hwnd, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-250)), 0);
    check(w->wheel == -2, "the wheel delta is whole notches");
    check(SendMessageW(w->hwnd, WM_COMMAND, 37680, 0) == 0 && w->lastCommand == 37680, "a known command returns 0");
    SendMessageW(w->hwnd, WM_SYSCOMMAND, 37680 | 0x5, 0);
    check(w->lastCommand == 37680, "WM_SYSCOMMAND ids are masked with 0xFFF0");
    InvalidateRect(w->hwnd, nullptr, FALSE);
    UpdateWindow(w->hwnd);
    check(w->paints >= 1, "WM_PAINT reaches onPaint");

    // A second, non-first window goes where it is asked; beyond the right edge only the first
    // window is pulled back.
    app->options.geometry.x = 100000;
    app->options.geometry.y = 0;
    ProbeWindow* first = makeWindow(*app, tty, CW_USEDEFAULT, CW_USEDEFAULT, true);
    if (first) {
        GetWindowRect(first->hwnd, &r);
        check(r.left == work.right - 5 && r.top == work.top, "a first window beyond the right edge keeps 5 pixels");
    }

    check(first != nullptr, "a first window beyond the right edge is made");
    if (!first)
        return failures;

    // A position needs both coordinates: x alone leaves the placement to the system, as when
    // neither is given, instead of putting the top edge at CW_USEDEFAULT.
    app->options.geometry.x = 10;
    app->options.geometry.y = vorn::kNotGiven;
    ProbeWindow* half = makeWindow(*app, tty, CW_USEDEFAULT, CW_USEDEFAULT, true);
    check(half != nullptr, "a first window with x alone is made");
    if (half) {
        GetWindowRect(half->hwnd, &r);
        check(r.top >= work.top - 100 && r.top < work.bottom, "x alone leaves the window on the screen");
        DestroyWindow(half->hwnd);
    }

    // The root window hands a session's notifications to the first window that shows it.
    const LPARAM s1 = reinterpret_cast<LPARAM>(tty);
    vorn::Tty* s2 = makeSession(*app);
    vorn::Tty* s3 = makeSession(*app);
    app->refreshTitles();
    check(caption(w->hwnd) == u"[1/3] vorn" && first && caption(first->hwnd) == u"[1/3] vorn",
          "three sessions: every caption has the position prefix");
    {
        vorn::LockGuard guard(tty->lock);
        tty->title = u"sh";
    }
    check(SendMessageW(app->rootWindow, vorn::kMsgTitle, 0, s1) == 1, "a title notification returns 1");
    check(caption(w->hwnd) == u"[1/3] sh" && caption(first->hwnd) == u"[1/3] vorn",
          "a title notification sets the caption of the session's first window only");
    SendMessageW(app->rootWindow, vorn::kMsgResizeRequest, (100u << 16) | 30u, s1);
    GetWindowRect(w->hwnd, &r);
    int rw = 100, rh = 30;
    w->cellsToWindowSize(rw, rh);
    check(r.right - r.left == rw && r.bottom - r.top == rh, "a resize request carries columns high, rows low");
    SendMessageW(app->rootWindow, vorn::kMsgMoveRequest, (120u << 16) | 80u, s1);
    GetWindowRect(w->hwnd, &r);
    check(r.left == work.left + 120 && r.top == work.top + 80, "a move request carries x high, y low");

    // Notifications for a hidden session, or for one that is gone, change nothing.
    RECT beforeW, beforeFirst;
    GetWindowRect(w->hwnd, &beforeW);
    GetWindowRect(first->hwnd, &beforeFirst);
    const LPARAM gone = reinterpret_cast<LPARAM>(&failures);
    for (LPARAM session : {reinterpret_cast<LPARAM>(s2), gone})
        for (UINT message = vorn::kMsgRedraw; message <= vorn::kMsgMoveRequest; ++message)
            check(SendMessageW(app->rootWindow, message, (60u << 16) | 10u, session) == 1,
                  "a notification nobody shows returns 1");
    check(SendMessageW(app->rootWindow, vorn::kMsgEnded, 0, gone) == 1 && app->ttys.size() == 3,
          "the end of a session that is not listed changes nothing");
    RECT afterW, afterFirst;
    GetWindowRect(w->hwnd, &afterW);
    GetWindowRect(first->hwnd, &afterFirst);
    check(EqualRect(&beforeW, &afterW) && EqualRect(&beforeFirst, &afterFirst) && caption(w->hwnd) == u"[1/3] sh"
              && caption(first->hwnd) == u"[1/3] vorn",
          "notifications of a hidden session change no window");
    {
        vorn::LockGuard guard(s2->lock);
        check(s2->primaryScreen.pageW == 80 && s2->primaryScreen.pageH == 24, "nor the hidden session's screens");
    }

    // S1 shown by w, S2 by first, S3 hidden: when S2 ends, first turns to S3 (S1 is not hidden);
    // when S3 ends too, nothing is hidden and first is destroyed.
    first->attachTty(s2);
    const size_t windowCount = app->windows.size();
    SendMessageW(app->rootWindow, vorn::kMsgEnded, 0, reinterpret_cast<LPARAM>(s2));
    check(app->ttys.size() == 2 && app->ttys[1] == s3 && first->tty == s3, "the window turns to the hidden session");
    check(caption(w->hwnd) == u"[1/2] sh" && caption(first->hwnd) == u"[2/2] vorn",
          "the captions count the sessions that remain");
    SendMessageW(app->rootWindow, vorn::kMsgEnded, 0, reinterpret_cast<LPARAM>(s3));
    check(app->ttys.size() == 1 && app->windows.size() == windowCount - 1,
          "with no hidden session the window is destroyed");
    first = nullptr;
    check(caption(w->hwnd) == u"sh", "a single session's caption has no prefix");

    // attachTty(null) destroys the window, which leaves the list; the last one closes the root.
    const size_t before = app->windows.size();
    w->attachTty(nullptr);
    check(app->windows.size() == before - 1, "attachTty(null) destroys the window and it leaves the list");
    if (first)
        first->attachTty(nullptr);
    check(app->windows.empty(), "every window is gone");
    pump();

    app->shutdown();
    delete app;
    std::printf("%s\n", failures ? "winbase probe: failures" : "winbase probe: all checks hold");
    return failures;
}
