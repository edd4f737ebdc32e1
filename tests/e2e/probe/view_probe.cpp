// Drives a WinBase window's view, size and input method under Wine, where a pointer without a
// window manager cannot reach: the scroll bar's values over 1000 lines of scrollback and every
// scroll-bar code, the wheel and the scroll commands; the snapping of a left-edge drag, a
// maximized window's size and the bottom z-order; font changes, resize and move requests; the
// composition window and font of the input method and its open status per window; the mouse
// capture when a session ends while the button is held; presses far outside the grid and a
// clipboard that another thread holds open.
// Prints one line per failed check and exits with the number of failures.

#include <algorithm>
#include <cstdio>
#include <string>

#include "check.h"
#include "app/app.h"
#include "session/tty.h"
#include "window/commands.h"
#include "window/winbase.h"

#include <imm.h>

namespace {

using probe::check;
using probe::failures;

void note(const char* what, long a, long b) { std::fprintf(stderr, "  (%s: %ld, %ld)\n", what, a, b); }

// Records what every position change asked for and what the window made of it.
class ProbeWindow : public vorn::WinBase {
public:
    using WinBase::WinBase;

    // The base class edits the WINDOWPOS in place, so the request is copied before the call and
    // the result after it. A check can then compare what the system or a caller asked for with
    // what the window turned it into; both copies hold the latest change only.
    void onWindowPosChanging(WINDOWPOS* wp) override
    {
        ++positionChanges;
        asked = *wp;
        WinBase::onWindowPosChanging(wp);
        answered = *wp;
    }
    // Counts only the open-status notification and passes every notification on, so the window's
    // own record in imeOpen is still kept by the base class.
    void onImeNotify(WPARAM wParam, LPARAM lParam) override
    {
        if (wParam == IMN_SETOPENSTATUS)
            ++openNotifications;
        WinBase::onImeNotify(wParam, lParam);
    }

    // fonts() compares this count before and after a call to show that no position change was even
    // requested.
    int positionChanges = 0;
    int openNotifications = 0;
    WINDOWPOS asked = {};
    WINDOWPOS answered = {};
};

// Makes a session with no shell behind it: input comes from feed(), and what the window sends
// stays in writeQueue for the checks to read. The app's list gets the session only after its
// screens have their size.
vorn::Tty* makeSession(vorn::App& app)
{
    auto* tty = new vorn::Tty();
    {
        vorn::LockGuard guard(tty->lock);
        tty->resizeScreens(80, 24);
        // With a page of 24 rows this gives the 1024 lines that scrollBar() expects: 1000 of
        // scrollback and 24 live.
        tty->primaryScreen.saveLines = 1000;
    }
    app.ttys.push_back(tty);
    return tty;
}

// Runs text through the session's parser as if a shell had printed it. The lock is held for the
// whole call, so no caller may hold it already on the way in. The window is not told; a caller
// that reads the scroll bar refreshes it first.
void feed(vorn::Tty* tty, const std::string& text)
{
    vorn::LockGuard guard(tty->lock);
    vorn::ByteQueue bytes;
    bytes.append(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    tty->feedBytes(bytes);
}

// Handles what is waiting in this thread's queue and returns as soon as it is empty. Messages sent
// with SendMessageW do not need it; posted ones and those from the display do.
void pump()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Returns null when the window cannot be created, and the app's list then never sees it. On
// success the window is in app.windows, which is where main() finds the windows still to be
// destroyed.
ProbeWindow* makeWindow(vorn::App& app, vorn::Tty* tty, uint32_t font = 0)
{
    auto* window = new ProbeWindow(&app);
    if (!window->createWindowFor(tty, font, CW_USEDEFAULT, CW_USEDEFAULT, false)) {
        delete window;
        return nullptr;
    }
    app.windows.push_back(window);
    return window;
}

RECT rectOf(HWND hwnd)
{
    RECT r;
    GetWindowRect(hwnd, &r);
    return r;
}

// Folds a comparison of the two screens' heights into the result: rows is 0 when they differ. With
// 24 rows on one and 23 on the other, a check for rows == 24 fails without a separate test.
void pageSize(vorn::Tty* tty, unsigned& columns, unsigned& rows)
{
    vorn::LockGuard guard(tty->lock);
    columns = tty->primaryScreen.pageW;
    rows = tty->alternateScreen.pageH == tty->primaryScreen.pageH ? tty->primaryScreen.pageH : 0;
}

// The view's first line, counted from the oldest line kept: with the full scrollback 0 is the
// oldest line and 1000 the live screen.
uint32_t viewTop(vorn::Tty* tty)
{
    vorn::LockGuard guard(tty->lock);
    return tty->currentScreen->pageTop;
}

void setViewTop(vorn::Tty* tty, uint32_t top)
{
    vorn::LockGuard guard(tty->lock);
    tty->currentScreen->setViewTop(top);
}

SCROLLINFO scrollInfo(HWND hwnd)
{
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(hwnd, SB_VERT, &info);
    return info;
}

void scrollBar(vorn::App& app, ProbeWindow* w, vorn::Tty* tty)
{
    std::string lines;
    // 1100 lines are more than the 1024 that are kept, so the scrollback is full and its oldest
    // lines have already been dropped when the values are read.
    for (int i = 0; i < 1100; ++i)
        lines += "line " + std::to_string(i) + "\r\n";
    feed(tty, lines);
    uint32_t nbLines, pageH, live;
    {
        vorn::LockGuard guard(tty->lock);
        nbLines = tty->currentScreen->nbLines();
        pageH = tty->currentScreen->pageH;
        live = tty->currentScreen->pageTop;
    }
    check(nbLines == 1024 && pageH == 24 && live == 1000, "1000 lines of scrollback above a page of 24");
    w->refresh();
    SCROLLINFO info = scrollInfo(w->hwnd);
    // Windows limits the thumb to nMax - (nPage - 1). With nMax 1024 and nPage 25 that is 1024 -
    // 24 = 1000, exactly the top line of the live screen, which is why the page is pageH + 1 and
    // not pageH.
    check(info.nMin == 0 && info.nMax == 1024 && info.nPage == 25 && info.nPos == 1000,
          "the scroll bar: range 0..nbLines, page pageH + 1, position pageTop");
    if (info.nMax != 1024 || info.nPage != 25 || info.nPos != 1000) {
        note("nMax, nPage", info.nMax, static_cast<long>(info.nPage));
        note("nPos", info.nPos, 0);
    }
    // The system's own limit of the thumb is the live screen.
    SetScrollPos(w->hwnd, SB_VERT, 5000, FALSE);
    check(GetScrollPos(w->hwnd, SB_VERT) == 1000, "the thumb reaches exactly nbLines - pageH");

    // Each row gives the view's top line before the message and the one expected after it. A page
    // step is 24 - 1 = 23 lines, so 500 goes up to 477, and 990 + 23 = 1013 is cut to 1000.
    const struct {
        const char* name;
        UINT code;
        uint32_t from, to;
    } codes[] = {
        {"SB_TOP shows the oldest line", SB_TOP, 500, 0},
        {"SB_LINEDOWN moves one line", SB_LINEDOWN, 0, 1},
        {"SB_LINEUP moves one line", SB_LINEUP, 1, 0},
        {"SB_LINEUP at the top stays", SB_LINEUP, 0, 0},
        {"SB_PAGEDOWN moves pageH - 1 lines", SB_PAGEDOWN, 1, 24},
        {"SB_PAGEUP moves pageH - 1 lines", SB_PAGEUP, 500, 477},
        {"SB_PAGEDOWN stops at the live screen", SB_PAGEDOWN, 990, 1000},
        {"SB_BOTTOM shows the live screen", SB_BOTTOM, 3, 1000},
        {"SB_LINEDOWN at the live screen stays", SB_LINEDOWN, 1000, 1000},
        {"SB_ENDSCROLL changes nothing", SB_ENDSCROLL, 321, 321},
        {"SB_THUMBPOSITION changes nothing", SB_THUMBPOSITION, 321, 321},
    };
    // Each case sets its own start, so none depends on the one before. The refresh puts the thumb
    // at that start; none follows the message, so handling WM_VSCROLL must itself move both the
    // view and the thumb.
    for (const auto& c : codes) {
        setViewTop(tty, c.from);
        w->refresh();
        SendMessageW(w->hwnd, WM_VSCROLL, MAKEWPARAM(c.code, 0), 0);
        const uint32_t top = viewTop(tty);
        check(top == c.to && scrollInfo(w->hwnd).nPos == static_cast<int>(c.to), c.name);
        if (top != c.to)
            note(c.name, top, c.to);
    }

    // The wheel: whole notches of scrollLinesWheel lines, away from the user shows older lines.
    const int perNotch = app.options.scrollLinesWheel;
    // A notch is a delta of 120, so 60 is half of one and 240 is two. The two half notches cancel
    // each other, which leaves no remainder that could shift the later cases. The last two rows
    // ask for more lines than there are and must stop at 1000 and 0.
    const struct {
        const char* name;
        int delta;
        uint32_t from, to;
    } wheel[] = {
        {"half a notch scrolls nothing", 60, 500, 500},
        {"half a notch back scrolls nothing", -60, 500, 500},
        {"two notches away show older lines", 240, 500, static_cast<uint32_t>(500 - 2 * perNotch)},
        {"two notches toward the user", -240, 500, static_cast<uint32_t>(500 + 2 * perNotch)},
        {"toward the user stops at the live screen", -240, 999, 1000},
        {"away from the user stops at the oldest line", 1200, 1, 0},
    };
    for (const auto& c : wheel) {
        setViewTop(tty, c.from);
        w->refresh();
        // The delta travels as a signed value in the high word. Going through SHORT and WORD keeps
        // its 16 bits, so -240 is sent as 0xFF10 and does not spill over.
        SendMessageW(w->hwnd, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(static_cast<SHORT>(c.delta))), 0);
        check(viewTop(tty) == c.to, c.name);
    }

    // The keyboard's scroll commands: full pages.
    app.options.scrollLines = 0;
    // With scrollLines 0 a page command moves all 24 rows, one more than the scroll bar's page
    // step: 500 becomes 476 or 524. A line command still moves one line, and a page up from 10
    // stops at 0.
    const struct {
        const char* name;
        uint16_t id;
        uint32_t from, to;
    } commands[] = {
        {"scrollPageUp a full page", vorn::kCmdScrollPageUp, 500, 476},
        {"scrollPageUp from 10 goes to the top", vorn::kCmdScrollPageUp, 10, 0},
        {"scrollPageDown a full page", vorn::kCmdScrollPageDown, 500, 524},
        {"scrollLineUp with scrollLines 0 moves one line", vorn::kCmdScrollLineUp, 500, 499},
        {"scrollLineDown with scrollLines 0 moves one line", vorn::kCmdScrollLineDown, 500, 501},
        {"scrollTop", vorn::kCmdScrollTop, 500, 0},
        {"scrollBottom", vorn::kCmdScrollBottom, 0, 1000},
    };
    for (const auto& c : commands) {
        setViewTop(tty, c.from);
        w->refresh();
        SendMessageW(w->hwnd, WM_COMMAND, c.id, 0);
        check(viewTop(tty) == c.to && scrollInfo(w->hwnd).nPos == static_cast<int>(c.to), c.name);
    }
    // The parts that follow run with single-line scrolling, not with the 0 set for the table
    // above.
    app.options.scrollLines = 1;
}

void snapping(vorn::App& app, ProbeWindow* w, vorn::Tty* tty)
{
    const vorn::FontSet& font = app.fontSets[0];
    int width = 80, height = 24;
    // cellsToWindowSize works in place: columns and rows go in, the outer window size in pixels
    // comes out. The names therefore change their meaning at this call.
    w->cellsToWindowSize(width, height);
    SetWindowPos(w->hwnd, nullptr, 200, 100, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    RECT r = rectOf(w->hwnd);
    check(r.left == 200 && r.top == 100 && r.right - r.left == width, "the window is at (200, 100), 80 x 24 cells");

    // The left edge dragged a cell and a bit to the left: whole cells, the right edge kept.
    const int more = static_cast<int>(font.cellWidth) + 3;
    // The left coordinate goes down by as much as the width goes up, which is how a left-edge drag
    // looks to the window. With cells 8 pixels wide it asks for 11 more and must get 8, the 3 left
    // over being taken off at the left.
    SetWindowPos(w->hwnd, nullptr, 200 - more, 100, width + more, height, SWP_NOZORDER | SWP_NOACTIVATE);
    r = rectOf(w->hwnd);
    unsigned columns, rows;
    pageSize(tty, columns, rows);
    check(r.right == 200 + width && r.right - r.left == width + static_cast<int>(font.cellWidth),
          "a dragged left edge snaps to whole cells and keeps the right edge");
    if (r.right != 200 + width)
        note("left, right", r.left, r.right);
    check(columns == 81 && rows == 24, "both screens get the new cell count");

    // The right edge dragged: the left edge stays.
    SetWindowPos(w->hwnd, nullptr, r.left, 100, width + more, height, SWP_NOZORDER | SWP_NOACTIVATE);
    // The window already has 81 columns and was asked for 3 pixels more at the same left edge, so
    // the snapped width must come out unchanged.
    RECT s = rectOf(w->hwnd);
    check(s.left == r.left && s.right - s.left == width + static_cast<int>(font.cellWidth),
          "a dragged right edge snaps and keeps the left edge");

    // The top edge dragged up by less than a row: nothing changes size, the bottom stays.
    SetWindowPos(w->hwnd, nullptr, s.left, 100 - 3, s.right - s.left, height + 3, SWP_NOZORDER | SWP_NOACTIVATE);
    RECT t = rectOf(w->hwnd);
    check(t.bottom == 100 + height && t.bottom - t.top == height, "a dragged top edge keeps the bottom edge");

    // A maximized window keeps the size the system gives it; the screens get the cells that fit.
    ShowWindow(w->hwnd, SW_MAXIMIZE);
    pump();
    r = rectOf(w->hwnd);
    check(IsZoomed(w->hwnd) != 0, "the window is maximized");
    // asked and answered come from the last position change. Their sizes must be equal, because
    // snapping a maximized window to whole cells would leave a gap at the edge of the screen.
    check(r.right - r.left == w->asked.cx && r.bottom - r.top == w->asked.cy && w->answered.cx == w->asked.cx
              && w->answered.cy == w->asked.cy,
          "a maximized window keeps the system's size");
    // windowSizeToCells also converts in place, from the real window rectangle to the grid that
    // fits. More than 81 columns shows that the screens followed the maximizing and did not keep
    // the count of the drag before.
    unsigned fitW = static_cast<unsigned>(r.right - r.left), fitH = static_cast<unsigned>(r.bottom - r.top);
    w->windowSizeToCells(fitW, fitH);
    pageSize(tty, columns, rows);
    check(columns == fitW && rows == fitH && columns > 81, "a maximized window's screens get the grid that fits");

    // resizeToCells on a maximized window restores it first.
    SendMessageW(app.rootWindow, vorn::kMsgResizeRequest, (70u << 16) | 20u, reinterpret_cast<LPARAM>(tty));
    r = rectOf(w->hwnd);
    int w70 = 70, h20 = 20;
    w->cellsToWindowSize(w70, h20);
    check(!IsZoomed(w->hwnd) && r.right - r.left == w70 && r.bottom - r.top == h20,
          "a resize request restores a maximized window, then sizes it");
    pageSize(tty, columns, rows);
    check(columns == 70 && rows == 20, "the resize request reaches the screens");

    // A request larger than the work area ends on whole cells inside it.
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // The request carries columns in the high word and rows in the low word, and the session in
    // LPARAM. It goes to the root window, which passes it to the window that shows the session.
    SendMessageW(app.rootWindow, vorn::kMsgResizeRequest, (1000u << 16) | 1000u, reinterpret_cast<LPARAM>(tty));
    r = rectOf(w->hwnd);
    pageSize(tty, columns, rows);
    // Converts the session's final grid back to a window size. If the window matches it to the
    // pixel, the clipping ended on whole cells and not just at the work area's edge.
    int gridW = static_cast<int>(columns), gridH = static_cast<int>(rows);
    w->cellsToWindowSize(gridW, gridH);
    check(r.right - r.left <= work.right - work.left && r.bottom - r.top <= work.bottom - work.top
              && r.right - r.left == gridW && r.bottom - r.top == gridH,
          "a resize request beyond the work area is clipped to it on whole cells");

    // On a minimized window a resize request does nothing.
    SendMessageW(app.rootWindow, vorn::kMsgResizeRequest, (80u << 16) | 24u, reinterpret_cast<LPARAM>(tty));
    ShowWindow(w->hwnd, SW_MINIMIZE);
    pump();
    // The normal position is compared because the rectangle of a minimized window says nothing
    // about where it will be restored. The length has to be filled in before GetWindowPlacement is
    // called.
    WINDOWPLACEMENT before = {};
    before.length = sizeof before;
    GetWindowPlacement(w->hwnd, &before);
    // The window was set to 80 x 24 just before it was minimized, so a request for 50 x 10 that
    // got through would show in the cell count.
    SendMessageW(app.rootWindow, vorn::kMsgResizeRequest, (50u << 16) | 10u, reinterpret_cast<LPARAM>(tty));
    WINDOWPLACEMENT after = {};
    after.length = sizeof after;
    GetWindowPlacement(w->hwnd, &after);
    pageSize(tty, columns, rows);
    check(IsIconic(w->hwnd) && EqualRect(&before.rcNormalPosition, &after.rcNormalPosition) && columns == 80
              && rows == 24,
          "a resize request on a minimized window does nothing");
    ShowWindow(w->hwnd, SW_RESTORE);
    pump();

    // Move requests: relative to the work area, pulled back inside past its right and bottom.
    SendMessageW(app.rootWindow, vorn::kMsgMoveRequest, (5000u << 16) | 5000u, reinterpret_cast<LPARAM>(tty));
    r = rectOf(w->hwnd);
    check(r.right == work.right && r.bottom == work.bottom, "a move request past the edges stops at them");
    // The high word is x and the low word y, both offsets from the work area's top left corner:
    // this asks for 30 across and 40 down.
    SendMessageW(app.rootWindow, vorn::kMsgMoveRequest, (30u << 16) | 40u, reinterpret_cast<LPARAM>(tty));
    r = rectOf(w->hwnd);
    check(r.left == work.left + 30 && r.top == work.top + 40, "a move request is relative to the work area");
}

void fonts(vorn::App& app, ProbeWindow* w, vorn::Tty* tty)
{
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    int width = 80, height = 24;
    w->cellsToWindowSize(width, height);
    // Four pixels from the corner, the window fits with the small font, but growth of more than
    // that in either direction must push it back inside.
    const int x = work.right - width - 4, y = work.bottom - height - 4;
    SetWindowPos(w->hwnd, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);

    // Set 0 is already in use and 4 is past the last set. An unchanged count shows that neither
    // call touched the window, not even with a request that ended at the same place.
    const int changesBefore = w->positionChanges;
    w->changeFont(0, true);
    w->changeFont(4, true);
    check(w->positionChanges == changesBefore && w->fontIndex == 0,
          "changeFont to the set in use or past the last set does nothing");

    // A larger font near the screen's corner: the window keeps 80 x 24 cells and moves left and
    // up into the work area.
    SendMessageW(w->hwnd, WM_COMMAND, vorn::kCmdChangeFont1, 0);
    RECT r = rectOf(w->hwnd);
    unsigned columns, rows;
    pageSize(tty, columns, rows);
    int big = 80, tall = 24;
    // The size is worked out again because the earlier width and height belong to the small font.
    w->cellsToWindowSize(big, tall);
    check(w->fontIndex == 1 && w->fontSet == &app.fontSets[1], "the font command takes font set 1");
    check(columns == 80 && rows == 24 && r.right - r.left == big && r.bottom - r.top == tall,
          "the terminal keeps its size in cells under the larger font");
    check(r.right <= work.right && r.bottom <= work.bottom && r.left < x && r.top < y,
          "keepOnScreen moves the window left and up into the work area");

    // The composition font follows the window's font set.
    if (HIMC context = ImmGetContext(w->hwnd)) {
        LOGFONTA font = {};
        check(ImmGetCompositionFontA(context, &font) && font.lfHeight == app.fontSets[1].logFont.lfHeight,
              "the composition font is the window's font");
        ImmReleaseContext(w->hwnd, context);
    } else {
        // A missing input context counts as a failure, so the font check cannot be skipped
        // unnoticed.
        check(false, "the window has an input context");
    }

    // From the shell (message 1037) the window is not kept on the screen.
    SetWindowPos(w->hwnd, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(w->hwnd, WM_COMMAND, vorn::kCmdChangeFont0, 0);
    // The switch back to set 0 may have moved the window, so the position is set once more, this
    // time without the size. The check after the request compares against exactly x and y.
    SetWindowPos(w->hwnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    {
        vorn::LockGuard guard(tty->lock);
        tty->fontRequest = 1;
    }
    SendMessageW(app.rootWindow, vorn::kMsgFontRequest, 1, reinterpret_cast<LPARAM>(tty));
    r = rectOf(w->hwnd);
    // The same font from the same place moved the window when it came as a command. Here it must
    // stay, even though the larger window now reaches past the work area.
    check(w->fontIndex == 1 && r.left == x && r.top == y, "a font request from the shell keeps the position");
    SendMessageW(w->hwnd, WM_COMMAND, vorn::kCmdChangeFont0, 0);
}

void inputMethod(vorn::App& app, ProbeWindow* a, ProbeWindow* b, vorn::Tty* tty)
{
    // The composition window opens at the cursor cell, a row of the displayed area.
    feed(tty, "\x1b[6;11H");
    // The escape sequence counts from 1, so row 6, column 11 is cell (10, 5). The expected point
    // is the same for both view tops, because the cursor's row counts from the top of what is
    // displayed, not from the live screen.
    for (uint32_t top : {1000u, 990u}) {
        setViewTop(tty, top);
        SendMessageW(a->hwnd, WM_IME_STARTCOMPOSITION, 0, 0);
        int cx = 10, cy = 5;
        a->cellToClient(cx, cy);
        HIMC context = ImmGetContext(a->hwnd);
        COMPOSITIONFORM form = {};
        const bool got = context && ImmGetCompositionWindow(context, &form);
        check(got && form.dwStyle == CFS_POINT && form.ptCurrentPos.x == cx && form.ptCurrentPos.y == cy,
              top == 1000u ? "the composition window is at the cursor cell"
                           : "scrolled back, the composition window is at the cursor's row of the view");
        if (got && (form.ptCurrentPos.x != cx || form.ptCurrentPos.y != cy))
            note("composition point", form.ptCurrentPos.x, form.ptCurrentPos.y);
        if (context)
            ImmReleaseContext(a->hwnd, context);
    }
    setViewTop(tty, 1000);

    // The open status per window: on in a, off in b, on again in a.
    auto activate = [](ProbeWindow* w) {
        // Activation reaches the window through messages, so the queue is emptied before the
        // result is read. The return value tells whether the system really made this window
        // active; without that the open-status checks would mean nothing.
        SetForegroundWindow(w->hwnd);
        SetActiveWindow(w->hwnd);
        pump();
        return GetActiveWindow() == w->hwnd;
    };
    // Asks the system, while imeOpen is the window's own record. By default the windows of one
    // thread share an input context, so the system's status is right for a window only if
    // activation restores it from that record.
    auto open = [](ProbeWindow* w) {
        HIMC context = ImmGetContext(w->hwnd);
        const bool on = context && ImmGetOpenStatus(context);
        if (context)
            ImmReleaseContext(w->hwnd, context);
        return on;
    };
    check(activate(a) && a->active && !b->active, "window a is active");
    check(!a->imeOpen && !open(a), "a window starts with the input method off");
    if (HIMC context = ImmGetContext(a->hwnd)) {
        ImmSetOpenStatus(context, TRUE);
        ImmReleaseContext(a->hwnd, context);
    }
    // The notification of the change has to be handled before the window's record and the counter
    // are checked.
    pump();
    check(a->openNotifications > 0 && a->imeOpen, "switching the input method on is noted by the window");
    check(activate(b) && b->active && !a->active, "window b is active");
    check(!open(b) && !b->imeOpen, "activating b restores its input method: off");
    check(activate(a) && open(a) && a->imeOpen, "activating a again restores its input method: on");
    check(activate(b) && !open(b), "and b again: off");
    (void)app;
}

// Another thread holds the clipboard open until told to close it.
struct Holder {
    // opened tells the main thread that the holder has got as far as opening the clipboard;
    // release tells the holder to let go. Both are manual-reset events, so a signal set before the
    // other side starts waiting is not lost.
    HANDLE opened = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
};

DWORD WINAPI holdClipboard(void* p)
{
    auto* h = static_cast<Holder*>(p);
    // The window belongs to this thread, and only the thread that made a window can destroy it, so
    // it is made and destroyed here.
    HWND owner = CreateWindowExW(0, L"STATIC", L"holder", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    OpenClipboard(owner);
    SetEvent(h->opened);
    // The time limit lets the thread end even if the release never comes.
    WaitForSingleObject(h->release, 10000);
    CloseClipboard();
    DestroyWindow(owner);
    return 0;
}

// Returns an empty string when there is no Unicode text, and a marker text when the clipboard
// cannot be opened, so a failed comparison is not mistaken for an empty clipboard.
std::u16string clipboardText(HWND hwnd)
{
    std::u16string out;
    if (!OpenClipboard(hwnd))
        return u"(clipboard busy)";
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* text = static_cast<const char16_t*>(GlobalLock(data))) {
            // The text is copied up to its terminating zero while the block is locked. The
            // clipboard owns the block, so the pointer must not be used after the unlock.
            out = text;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return out;
}

void setClipboard(HWND hwnd, const std::u16string& text)
{
    if (!OpenClipboard(hwnd))
        return;
    EmptyClipboard();
    // Two bytes per UTF-16 unit and two for the terminating zero: "kept" needs 10. The clipboard
    // requires a movable block.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 2 * text.size() + 2);
    auto* p = static_cast<char16_t*>(GlobalLock(block));
    std::copy(text.begin(), text.end(), p);
    p[text.size()] = 0;
    GlobalUnlock(block);
    // From here on the system owns the block, so it is not freed here. It has to be unlocked
    // before it is handed over.
    SetClipboardData(CF_UNICODETEXT, block);
    CloseClipboard();
}

void mouse(vorn::App& app, ProbeWindow* w, vorn::Tty* tty)
{
    // Far outside the grid while captured: the selection reaches the page's edges.
    feed(tty, "\x1b[H\x1b[2Jfirst row\r\n\x1b[24;1Hlast row");
    // Client coordinates are signed 16-bit values packed into LPARAM: -30000 is sent as 0x8AD0.
    // Read as unsigned it would be 35536, far to the right of the grid instead of to its left.
    SendMessageW(
        w->hwnd, WM_LBUTTONDOWN, MK_LBUTTON,
        MAKELPARAM(static_cast<WORD>(static_cast<SHORT>(-30000)), static_cast<WORD>(static_cast<SHORT>(-30000))));
    check(GetCapture() == w->hwnd, "a left press captures the mouse");
    SendMessageW(w->hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(30000, 30000));
    SendMessageW(w->hwnd, WM_LBUTTONUP, 0, MAKELPARAM(32767, 32767));
    check(GetCapture() == nullptr, "the release frees the capture");
    std::u16string selected;
    {
        vorn::LockGuard guard(tty->lock);
        tty->currentScreen->selectionText(selected);
    }
    // Only the first and last rows are compared. The 22 rows between them are blank, and the check
    // does not depend on how they are written out.
    const std::u16string head = u"first row\r\n";
    const std::u16string tail = u"\r\nlast row";
    check(selected.compare(0, head.size(), head) == 0 && selected.size() > tail.size()
              && selected.compare(selected.size() - tail.size(), tail.size(), tail) == 0,
          "a drag from far above-left to far below-right selects the whole page");
    check(clipboardText(w->hwnd) == selected, "the release puts the selection on the clipboard");

    // A clipboard held open by another thread: one retry after 10 ms, then the copy is dropped.
    setClipboard(w->hwnd, u"kept");
    Holder holder;
    HANDLE thread = CreateThread(nullptr, 0, holdClipboard, &holder, 0, nullptr);
    // The timing starts only after the other thread has reported, so its start-up is not counted
    // as part of the retry.
    WaitForSingleObject(holder.opened, 5000);
    const DWORD start = GetTickCount();
    w->copySelection();
    const DWORD elapsed = GetTickCount() - start;
    SetEvent(holder.release);
    // The thread works with a pointer to holder, which lives on this stack, so it must end before
    // this function does. Its end also means the clipboard is closed before the next check opens
    // it.
    WaitForSingleObject(thread, 5000);
    CloseHandle(thread);
    // The lower bound allows for a tick counter that runs in coarse steps; the upper one shows
    // that the copy gives up and does not wait for the holder.
    check(elapsed >= 9 && elapsed < 1000, "a busy clipboard is tried once more after 10 ms");
    check(clipboardText(w->hwnd) == u"kept", "a clipboard that stayed busy keeps its text");
    w->copySelection();
    check(clipboardText(w->hwnd) == selected, "once free the clipboard takes the selection");

    // The middle button pastes when no mouse mode is on; LF goes out as CR, CR is dropped.
    setClipboard(w->hwnd, u"a\r\nb\nc");
    {
        vorn::LockGuard guard(tty->lock);
        // Drops anything queued earlier, so that only the bytes of the paste are compared.
        tty->writeQueue.clear();
    }
    SendMessageW(w->hwnd, WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(20, 20));
    SendMessageW(w->hwnd, WM_MBUTTONUP, 0, MAKELPARAM(20, 20));
    std::string queued;
    {
        vorn::LockGuard guard(tty->lock);
        queued.assign(reinterpret_cast<const char*>(tty->writeQueue.data()), tty->writeQueue.size());
        tty->writeQueue.clear();
    }
    check(queued == "a\rb\rc", "a middle click pastes the clipboard, LF as CR");

    // With a mouse mode on the middle button is reported and pastes nothing.
    {
        vorn::LockGuard guard(tty->lock);
        tty->setMode('h', vorn::MODE_MOUSE);
    }
    // Cell (3, 2), counted from 0, becomes a client position; the added pixel puts the click
    // inside the cell and not on its border.
    int mx = 3, my = 2;
    w->cellToClient(mx, my);
    SendMessageW(w->hwnd, WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(mx + 1, my + 1));
    SendMessageW(w->hwnd, WM_MBUTTONUP, 0, MAKELPARAM(mx + 1, my + 1));
    {
        vorn::LockGuard guard(tty->lock);
        queued.assign(reinterpret_cast<const char*>(tty->writeQueue.data()), tty->writeQueue.size());
        tty->writeQueue.clear();
        // Mouse reporting goes off again, so the left presses below select and capture as before.
        tty->setMode('l', vorn::MODE_MOUSE);
    }
    // After ESC [ M come button, column and row, each raised by 32, with cells counted from 1. The
    // middle button is 1 + 32, '!'; column 3 + 1 + 32 is '$'; row 2 + 1 + 32 is '#'. The release
    // sends 3 for the button, which is '#'.
    check(queued == "\x1b[M!$#\x1b[M#$#", "with mouse reporting the middle button is reported, not pasted");

    // A session that ends while the button is held leaves no capture behind, whether the window
    // turns to a hidden session or is destroyed.
    vorn::Tty* hidden = makeSession(app);
    SendMessageW(w->hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
    check(GetCapture() == w->hwnd, "the press holds the capture");
    SendMessageW(app.rootWindow, vorn::kMsgEnded, 0, reinterpret_cast<LPARAM>(tty));
    // The new session has no window of its own, so the window takes it over instead of closing
    // when its first session ends.
    check(w->tty == hidden && GetCapture() == nullptr, "the window turns to the hidden session without the capture");
    SendMessageW(w->hwnd, WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
    check(!w->leftDown, "the next release clears the held button");
    SendMessageW(w->hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
    // Handle and window count are read before the message, because w must not be used once its
    // window is destroyed.
    HWND gone = w->hwnd;
    const size_t windows = app.windows.size();
    // The one session left is shown by the second window, so there is nothing to turn to and this
    // window is destroyed.
    SendMessageW(app.rootWindow, vorn::kMsgEnded, 0, reinterpret_cast<LPARAM>(hidden));
    check(app.windows.size() == windows - 1 && !IsWindow(gone) && GetCapture() == nullptr,
          "a window destroyed while the button is held leaves no capture");
}

void bottomOrder(vorn::App& app, vorn::Tty* tty)
{
    // The option is taken up when a window is made, so it is set to 2 for the first window only
    // and back to 0 before the second.
    app.options.windowZorder = 2;
    ProbeWindow* bottom = makeWindow(app, tty);
    app.options.windowZorder = 0;
    ProbeWindow* top = makeWindow(app, tty);
    if (!top || !bottom) {
        check(false, "two windows for the z-order");
        return;
    }
    // GW_HWNDNEXT steps to the next lower window, so the walk starts at the upper window and finds
    // the other one only if it lies below.
    auto isBelowTop = [&] {
        for (HWND h = GetWindow(top->hwnd, GW_HWNDNEXT); h; h = GetWindow(h, GW_HWNDNEXT))
            if (h == bottom->hwnd)
                return true;
        return false;
    };
    check(bottom->zOrderMode == 2, "windowZorder 2 is the window's z-order mode");
    check(isBelowTop(), "the later window starts above the bottom one");

    // Raised: the request for the top becomes one for the bottom, below every other window.
    SetWindowPos(bottom->hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    check(bottom->answered.hwndInsertAfter == HWND_BOTTOM, "a request for the top asks for HWND_BOTTOM");
    check(isBelowTop() && GetWindow(bottom->hwnd, GW_HWNDNEXT) == nullptr, "raised, the window goes below every other");
    SetWindowPos(bottom->hwnd, nullptr, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The move was made with SWP_NOZORDER, so the position alone could not show this; the recorded
    // answer must name the bottom all the same.
    check(bottom->answered.hwndInsertAfter == HWND_BOTTOM, "a plain move asks for HWND_BOTTOM too");

    pump();
    // Gives the display time to send its own events; the second pump handles them before the order
    // is checked again.
    Sleep(200);
    pump();
    check(isBelowTop(), "the bottom stays after the display's events");
    DestroyWindow(bottom->hwnd);
    DestroyWindow(top->hwnd);
}

} // namespace

int main()
{
    auto* app = new vorn::App();
    check(vorn::registerWindowClass(app->options.background), "the window class registers");
    vorn::makeFontSet(app->fontSets[0], nullptr, app->options.fontSize[0]);
    // Ten units larger, so that a change of font clearly alters the window's size in fonts().
    vorn::makeFontSet(app->fontSets[1], nullptr, app->options.fontSize[0] + 10);
    check(app->fontSets[0].cellWidth > 0 && app->fontSets[1].cellHeight > app->fontSets[0].cellHeight,
          "two font sets, the second larger");
    // The app goes in as the creation parameter. This window is never shown; it receives the
    // resize, move, font and end-of-session messages that the probe sends.
    app->rootWindow = CreateWindowExW(0, vorn::kWindowClassName, L"vornRootWindow", WS_POPUP | WS_DISABLED, 0, 0, 0, 0,
                                      nullptr, nullptr, GetModuleHandleW(nullptr), app);
    check(app->rootWindow != nullptr, "the root window is made");

    vorn::Tty* tty = makeSession(*app);
    ProbeWindow* w = makeWindow(*app, tty);
    vorn::Tty* other = makeSession(*app);
    ProbeWindow* b = makeWindow(*app, other);
    check(w && b, "two windows are made");
    if (!w || !b)
        return failures;
    pump();

    // The order matters: inputMethod() uses view tops 990 and 1000, which need the scrollback that
    // scrollBar() fills, and mouse() comes last because it ends the session and destroys the
    // window w.
    scrollBar(*app, w, tty);
    snapping(*app, w, tty);
    fonts(*app, w, tty);
    inputMethod(*app, w, b, tty);
    bottomOrder(*app, other);
    mouse(*app, w, tty);

    // Runs over a copy of the list, because destroying a window takes it out of app->windows and
    // would upset a loop over the list itself.
    for (vorn::WinBase* left : std::vector<vorn::WinBase*>(app->windows))
        DestroyWindow(left->hwnd);
    pump();
    app->shutdown();
    delete app;
    std::printf("%s\n", failures ? "view probe: failures" : "view probe: all checks hold");
    return failures;
}
