/*
 * Decides what a terminal window must redraw and applies scrolling, font, size, position and
 * input-method changes to it. A refresh takes the Screen's damage under the session's lock,
 * compares the present view with painted_, and invalidates either the whole client area or a few
 * rectangles. Size changes made through SetWindowPos come back at once to onWindowPosChanging,
 * which resizes the session. That method and refresh both take tty->lock themselves, so the
 * methods here release it before calling either.
 */
#include "window/winbase.h"

#include <imm.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "config/options.h"
#include "core/render.h"
#include "gdi/fontset.h"
#include "session/tty.h"
#include "window/commands.h"
#include "window/dpi.h"
#include "window/scroll.h"
#include "window/snap.h"
#include "window/windowhost.h"

namespace vorn {

namespace {

static_assert(kScrollLineUp == SB_LINEUP && kScrollLineDown == SB_LINEDOWN && kScrollPageUp == SB_PAGEUP
                  && kScrollPageDown == SB_PAGEDOWN && kScrollThumbTrack == SB_THUMBTRACK && kScrollTop == SB_TOP
                  && kScrollBottom == SB_BOTTOM,
              "the scroll-bar codes are the system's");

ScreenArea workArea()
{
    RECT work = {0, 0, 0, 0};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    ScreenArea area;
    area.left = work.left;
    area.top = work.top;
    area.right = work.right;
    area.bottom = work.bottom;
    return area;
}

// The view cell of the cursor, row -1 when the view shows no page row.
void cursorCell(const Screen& s, int& column, int& row)
{
    // shift is how many rows the view is scrolled back. With bottomTop 100 and pageTop 97 it is 3,
    // so a cursor on page row 5 shows on view row 8; from row 22 of a 24-row page it would land on
    // 25, and row becomes -1. std::min keeps the unsigned difference from wrapping when pageTop is
    // the larger.
    const uint64_t shift = uint64_t(s.bottomTop()) - std::min(s.pageTop, s.bottomTop());
    column = static_cast<int>(s.curX);
    row = s.curY + shift < s.pageH ? static_cast<int>(s.curY + shift) : -1;
}

} // namespace

WinBase::PaintedView WinBase::currentView()
{
    PaintedView view;
    RECT client = {0, 0, 0, 0};
    GetClientRect(hwnd, &client);
    view.width = client.right - client.left;
    view.height = client.bottom - client.top;
    view.fontSet = fontSet;
    view.lineSpace = lineSpace;
    view.flags = imeOpen ? RENDER_IME_OPEN : 0;
    if (tty) {
        // The screen is compared by address, so a switch of currentScreen counts as a changed
        // picture even when no row was marked.
        view.screen = tty->currentScreen;
        view.flags = renderFlags(*tty, imeOpen);
    }
    return view;
}

// BeginPaint clips drawing to the update region, so a paint begun for a few rows must be widened
// before it when the view has changed. painted_ is set here and not in refresh: until a paint has
// caught up, refreshes go on asking for the whole area.
void WinBase::preparePaint()
{
    PaintedView view;
    if (tty) {
        LockGuard guard(tty->lock);
        view = currentView();
    } else {
        view = currentView();
    }
    if (view == painted_)
        return;
    InvalidateRect(hwnd, nullptr, FALSE);
    painted_ = view;
}

void WinBase::notePaintedCursor()
{
    if (tty)
        cursorCell(*tty->currentScreen, paintedCursorColumn_, paintedCursorRow_);
}

bool WinBase::cellsRect(int column, int row, int columns, int rows, RECT& rect)
{
    if (row < 0 || !fontSet)
        return false;
    // right comes from the unclamped column: a cursor in column 0 asks for 3 cells from -1 and
    // gets left 0, right 2. right and bottom name the cell just past the block, whose corner is
    // the exclusive edge a RECT needs.
    int left = std::max(column, 0), top = row, right = column + columns, bottom = row + rows;
    cellToClient(left, top);
    cellToClient(right, bottom);
    // Rows are drawn lineSpace / 2 below the grid; the whole width, so that a glyph's run that
    // starts further left is redrawn whole.
    rect = {0, top + std::min(lineSpace / 2, 0), 0, bottom + std::max(lineSpace / 2, 0)};
    if (columns < 0) {
        RECT client = {0, 0, 0, 0};
        GetClientRect(hwnd, &client);
        rect.left = client.left;
        rect.right = client.right;
    } else {
        rect.left = left;
        rect.right = right;
    }
    return true;
}

void WinBase::invalidateRects(const std::vector<RECT>& rects)
{
    if (rects.empty())
        return;
    if (rects.size() == 1) {
        InvalidateRect(hwnd, &rects[0], FALSE);
        return;
    }
    // If the first region cannot be made, the whole client area is invalidated: more drawing, but
    // nothing stale stays on the screen.
    HRGN region = CreateRectRgnIndirect(&rects[0]);
    if (!region) {
        InvalidateRect(hwnd, nullptr, FALSE);
        return;
    }
    for (size_t i = 1; i < rects.size(); ++i) {
        HRGN part = CreateRectRgnIndirect(&rects[i]);
        if (part) {
            CombineRgn(region, region, part, RGN_OR);
            DeleteObject(part);
        }
    }
    InvalidateRgn(hwnd, region, FALSE);
    DeleteObject(region);
}

bool WinBase::takeRedraw(std::vector<RECT>& rects, SCROLLINFO& info)
{
    rects.clear();
    std::vector<uint8_t> rows;
    bool whole;
    int cursorColumn, cursorRow;
    info = {};
    info.cbSize = sizeof info;
    // SIF_DISABLENOSCROLL greys the bar out when all lines fit; the system would otherwise remove
    // it and change the client width.
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    {
        // One lock covers damage, view, cursor and scroll values, so that they all describe the
        // same moment.
        LockGuard guard(tty->lock);
        Screen& s = *tty->currentScreen;
        s.takeDamage(rows);
        whole = !(currentView() == painted_);
        cursorCell(s, cursorColumn, cursorRow);
        const ScrollBarValues bar = scrollBarValues(s.nbLines(), s.pageH, s.pageTop);
        info.nMin = bar.min;
        info.nMax = bar.max;
        info.nPage = bar.page;
        info.nPos = bar.pos;
    }
    if (whole)
        return true;
    // The changed rows and both cursor cells (a double-width cursor covers the cell on either side
    // of its column).
    RECT rect;
    // Neighbouring marked rows share a rectangle: marks 0 1 1 0 1 give one for rows 1 and 2 and
    // another for row 4.
    for (size_t y = 0; y < rows.size();) {
        if (!rows[y]) {
            ++y;
            continue;
        }
        size_t end = y;
        while (end < rows.size() && rows[end])
            ++end;
        if (cellsRect(0, static_cast<int>(y), -1, static_cast<int>(end - y), rect))
            rects.push_back(rect);
        y = end;
    }
    // The cursor can move without any text changing, so its old and new places are added whatever
    // rows are marked. Column 5 gives cells 4 to 6.
    if (cellsRect(paintedCursorColumn_ - 1, paintedCursorRow_, 3, 1, rect))
        rects.push_back(rect);
    if (cellsRect(cursorColumn - 1, cursorRow, 3, 1, rect))
        rects.push_back(rect);
    return false;
}

void WinBase::showScrollInfo(const SCROLLINFO& info)
{
    if (scrollHide)
        return;
    // Setting the scroll bar repaints it even when nothing changed.
    SCROLLINFO shown = {};
    shown.cbSize = sizeof shown;
    shown.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    if (GetScrollInfo(hwnd, SB_VERT, &shown) && shown.nMin == info.nMin && shown.nMax == info.nMax
        && shown.nPage == info.nPage && shown.nPos == info.nPos)
        return;
    SCROLLINFO set = info;
    SetScrollInfo(hwnd, SB_VERT, &set, TRUE);
}

void WinBase::refresh()
{
    if (!tty)
        return;
    std::vector<RECT> rects;
    SCROLLINFO info;
    if (takeRedraw(rects, info))
        InvalidateRect(hwnd, nullptr, FALSE);
    else
        invalidateRects(rects); // in one call: each call is a round trip to the server
    showScrollInfo(info);
}

void WinBase::onVScroll(int code, int amount, bool)
{
    if (!tty)
        return;
    int64_t pos;
    ScrollBarValues bar;
    int32_t trackPos = 0;
    if (scrollHide) {
        LockGuard guard(tty->lock);
        pos = tty->currentScreen->pageTop;
    } else {
        SCROLLINFO info = {};
        info.cbSize = sizeof info;
        // SIF_ALL includes nTrackPos, the dragged thumb's place in 32 bits; the WM_VSCROLL message
        // carries only 16, too few for more than 65535 lines.
        info.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
        GetScrollInfo(hwnd, SB_VERT, &info);
        pos = info.nPos;
        bar.min = info.nMin;
        bar.max = info.nMax;
        bar.page = info.nPage;
        bar.pos = info.nPos;
        trackPos = info.nTrackPos;
    }
    const std::optional<int64_t> target =
        scrollBarTarget(code, pos, bar, trackPos, amount, app->settings().scrollLinesWheel);
    if (!target)
        return;
    bool changed;
    {
        LockGuard guard(tty->lock);
        changed = tty->currentScreen->setViewTop(*target);
    }
    if (changed)
        refresh();
}

void WinBase::onMouseWheel(int notches)
{
    // With Ctrl held the wheel zooms, and goes to no program as a mouse report.
    if (GetKeyState(VK_CONTROL) < 0) {
        // Only the sign counts: one message zooms by one pixel however many notches it holds. Zero
        // must not reach zoomFont, where it means a return to the font's own size.
        if (notches != 0)
            zoomFont(notches > 0 ? 1 : -1);
        return;
    }
    onVScroll(kScrollWheelCode, notches, false);
}

void WinBase::scrollByCommand(uint16_t id)
{
    if (!tty)
        return;
    ScrollCommand command;
    switch (id) {
    case kCmdScrollPageUp:
        command = ScrollCommand::pageUp;
        break;
    case kCmdScrollPageDown:
        command = ScrollCommand::pageDown;
        break;
    case kCmdScrollLineUp:
        command = ScrollCommand::lineUp;
        break;
    case kCmdScrollLineDown:
        command = ScrollCommand::lineDown;
        break;
    case kCmdScrollTop:
        command = ScrollCommand::top;
        break;
    case kCmdScrollBottom:
        command = ScrollCommand::bottom;
        break;
    default:
        return;
    }
    bool changed;
    {
        LockGuard guard(tty->lock);
        // The new top is computed and set under one lock, from the Screen's own position, so that
        // output arriving in between cannot move the lines it was computed from.
        Screen& s = *tty->currentScreen;
        changed = s.setViewTop(scrollCommandTop(command, s.pageTop, s.nbLines(), s.pageH, app->settings().scrollLines));
    }
    if (changed)
        refresh();
}

// Serves WM_WINDOWPOSCHANGING and WM_WINDOWPOSCHANGED. For the first, the size written back into
// wp is the one the system goes on to apply, so the window settles on whole cells.
void WinBase::onWindowPosChanging(WINDOWPOS* wp)
{
    // The place and size reported while minimised are not the terminal's; taking them would lose
    // the stored ones and shrink the session.
    if (IsIconic(hwnd))
        return;
    if (zOrderMode == 2)
        wp->hwndInsertAfter = HWND_BOTTOM;
    if (wp->flags & SWP_NOSIZE) {
        if (!(wp->flags & SWP_NOMOVE)) {
            posX = wp->x;
            posY = wp->y;
        }
        return;
    }
    const bool zoomed = IsZoomed(hwnd) != 0;
    unsigned columns = static_cast<unsigned>(std::max(wp->cx, 0));
    unsigned rows = static_cast<unsigned>(std::max(wp->cy, 0));
    windowSizeToCells(columns, rows);
    if (tty) {
        LockGuard guard(tty->lock);
        tty->resizeScreens(columns, rows);
    }
    // A maximized window keeps the size the system gives it.
    int w = wp->cx, h = wp->cy;
    if (!zoomed) {
        w = static_cast<int>(columns);
        h = static_cast<int>(rows);
        cellsToWindowSize(w, h);
    }
    const bool changed = w != windowWidth || h != windowHeight;
    UINT flags = SWP_NOSENDCHANGING | SWP_NOACTIVATE | SWP_NOZORDER;
    if (wp->flags & SWP_NOMOVE) {
        flags |= SWP_NOMOVE;
    } else {
        // This needs the requested size, the fitted size and the old position together, so it runs
        // before posX, posY, wp->cx and wp->cy are overwritten.
        if (!zoomed)
            keepFarEdges(wp->x, wp->y, wp->cx, wp->cy, w, h, posX, posY);
        posX = wp->x;
        posY = wp->y;
    }
    // Stored before SetWindowPos, which sends WM_WINDOWPOSCHANGED back into this method: the same
    // size then leaves changed false, and the recursion ends.
    windowWidth = w;
    windowHeight = h;
    wp->cx = w;
    wp->cy = h;
    if (changed) {
        SetWindowPos(hwnd, nullptr, posX, posY, w, h, flags);
        refresh();
    }
}

void WinBase::changeFont(uint32_t index, bool keepOnScreen)
{
    FontSet* shown = app->fontSetAt(index, windowDpi);
    if (!tty || !shown || fontSet == shown)
        return;
    // showFontSet reads fontIndex for spacing and borders, so it is set first. A zoom does not
    // carry over to the newly chosen font.
    fontIndex = index;
    zoomSize = 0;
    showFontSet(shown, keepOnScreen);
}

void WinBase::zoomFont(int steps)
{
    if (!tty)
        return;
    const int32_t own = app->settings().fontSize[std::min<size_t>(fontIndex, kFontSetCount - 1)];
    int32_t size = own;
    if (steps != 0) {
        // A size of 0 or below is the system's choice or a point size: the zoom starts from
        // the cell height the set came out with, in pixels at 96 DPI as the sizes are.
        const int32_t made = fontSet ? scaleFromDpi(int32_t(fontSet->cellHeight), windowDpi) : 14;
        // From an own size of 16 a step up gives 17, and the next starts at zoomSize and gives 18.
        // With own size 0 and a cell 28 pixels high at 192 DPI the start is 14, so a step up gives
        // 15.
        const int32_t current = zoomSize > 0 ? zoomSize : (own > 0 ? own : made);
        size = std::clamp(current + (steps > 0 ? 1 : -1), kMinZoomSize, kMaxZoomSize);
    }
    FontSet* zoomed = app->zoomedFontSet(fontIndex, size, windowDpi);
    if (!zoomed || zoomed == fontSet)
        return;
    // The own size is stored as 0, so that applyDpi and windowGridAt take the normal font set
    // again.
    zoomSize = size == own ? 0 : size;
    showFontSet(zoomed, true);
}

void WinBase::showFontSet(FontSet* shown, bool keepOnScreen)
{
    fontSet = shown;
    takeFontOptions(fontIndex);
    updateImeFont();
    int w = windowWidth, h = windowHeight, x = posX, y = posY;
    // A normal window is resized around the session's present page. A maximised one keeps its
    // pixel size, and the SetWindowPos below makes onWindowPosChanging count the cells of the new
    // font that fit.
    if (!IsIconic(hwnd) && !IsZoomed(hwnd)) {
        {
            LockGuard guard(tty->lock);
            w = static_cast<int>(tty->currentScreen->pageW);
            h = static_cast<int>(tty->currentScreen->pageH);
        }
        cellsToWindowSize(w, h);
        const ScreenArea work = workArea();
        fitToWorkArea(w, h, work);
        if (keepOnScreen)
            keepInsideWorkArea(x, y, w, h, work);
    }
    SetWindowPos(hwnd, nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
    refresh();
}

void WinBase::resizeToCells(unsigned columns, unsigned rows)
{
    int w = static_cast<int>(columns), h = static_cast<int>(rows);
    cellsToWindowSize(w, h);
    if (IsIconic(hwnd))
        return;
    // Restoring sends its size messages at once, so windowWidth and windowHeight are up to date
    // for the comparison below.
    if (IsZoomed(hwnd))
        ShowWindow(hwnd, SW_SHOWNORMAL);
    fitToWorkArea(w, h, workArea());
    if (w == windowWidth && h == windowHeight)
        return;
    SetWindowPos(hwnd, nullptr, 0, 0, w, h, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    refresh();
}

void WinBase::moveTo(int x, int y)
{
    if (IsIconic(hwnd) || IsZoomed(hwnd))
        return;
    int32_t nx = x, ny = y;
    placeRequestedMove(nx, ny, windowWidth, windowHeight, workArea());
    if (nx == posX && ny == posY)
        return;
    SetWindowPos(hwnd, nullptr, nx, ny, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    refresh();
}

void WinBase::updateImeFont()
{
    if (!fontSet)
        return;
    HIMC context = ImmGetContext(hwnd);
    if (!context)
        return;
    static_assert(sizeof(LogFont) == sizeof(LOGFONTA), "LogFont mirrors LOGFONTA");
    LOGFONTA font;
    // The ANSI call needs a LOGFONTA, so the font set's own structure is copied into one byte for
    // byte.
    std::memcpy(&font, &fontSet->logFont, sizeof font);
    ImmSetCompositionFontA(context, &font);
    ImmReleaseContext(hwnd, context);
}

void WinBase::onImeStartComposition()
{
    if (!tty)
        return;
    int x, y;
    {
        LockGuard guard(tty->lock);
        x = static_cast<int>(tty->currentScreen->curX);
        y = static_cast<int>(tty->currentScreen->curY);
    }
    cellToClient(x, y);
    HIMC context = ImmGetContext(hwnd);
    if (!context)
        return;
    COMPOSITIONFORM form = {};
    form.dwStyle = CFS_POINT;
    form.ptCurrentPos.x = x;
    form.ptCurrentPos.y = y;
    ImmSetCompositionWindow(context, &form);
    ImmReleaseContext(hwnd, context);
}

void WinBase::onActivate(UINT state, BOOL, HWND)
{
    // WA_ACTIVE and WA_CLICKACTIVE both count as active; a change between them sends no second
    // focus report.
    const bool wasActive = active;
    active = state != WA_INACTIVE;
    if (tty && active != wasActive) {
        // Focus reports for programs that asked for them; the queued bytes wake the reader.
        LockGuard guard(tty->lock);
        tty->sendFocus(active);
    }
    if (!active)
        return;
    // The window's own imeOpen is applied again on activation. active is already true, so an
    // IMN_SETOPENSTATUS that follows is accepted by onImeNotify.
    if (HIMC context = ImmGetContext(hwnd)) {
        ImmSetOpenStatus(context, imeOpen);
        ImmReleaseContext(hwnd, context);
    }
}

void WinBase::onImeNotify(WPARAM wParam, LPARAM)
{
    // A status change that arrives while the window is inactive must not overwrite the state
    // onActivate will restore.
    if (!active || wParam != IMN_SETOPENSTATUS)
        return;
    // Without a context the status reads as off.
    HIMC context = ImmGetContext(hwnd);
    imeOpen = ImmGetOpenStatus(context) != 0;
    if (context)
        ImmReleaseContext(hwnd, context);
    refresh();
}

} // namespace vorn
