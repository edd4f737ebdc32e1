#include "window/winbase.h"

#include <imm.h>

#include <algorithm>
#include <cstring>

#include "config/options.h"
#include "core/fontset.h"
#include "session/tty.h"
#include "window/windowhost.h"

namespace vorn {

namespace {

constexpr int kWheelCode = 54;

RECT workArea()
{
    RECT work = {0, 0, 0, 0};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

} // namespace

void WinBase::refresh()
{
    if (!tty)
        return;
    InvalidateRect(hwnd, nullptr, FALSE);
    if (scrollHide)
        return;
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    {
        LockGuard guard(tty->lock);
        const Screen& s = *tty->currentScreen;
        info.nMin = 0;
        info.nMax = static_cast<int>(s.nbLines());
        info.nPage = static_cast<UINT>(s.pageH) + 1;
        info.nPos = static_cast<int>(s.pageTop);
    }
    SetScrollInfo(hwnd, SB_VERT, &info, TRUE);
}

void WinBase::onVScroll(int code, int amount, bool)
{
    if (!tty)
        return;
    int64_t pos;
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
    if (scrollHide) {
        LockGuard guard(tty->lock);
        pos = tty->currentScreen->pageTop;
    } else {
        GetScrollInfo(hwnd, SB_VERT, &info);
        pos = info.nPos;
    }
    int64_t target;
    switch (code) {
    case SB_LINEUP:
        target = pos - 1;
        break;
    case SB_LINEDOWN:
        target = pos + 1;
        break;
    case SB_PAGEUP:
        target = pos - static_cast<int64_t>(info.nPage) + 2;
        break;
    case SB_PAGEDOWN:
        target = pos + static_cast<int64_t>(info.nPage) - 2;
        break;
    case SB_THUMBTRACK:
        target = info.nTrackPos;
        break;
    case SB_TOP:
        target = 0;
        break;
    case SB_BOTTOM:
        target = info.nMax;
        break;
    case kWheelCode:
        target = pos - static_cast<int64_t>(amount) * app->settings().scrollLinesWheel;
        break;
    default:
        return;
    }
    target = std::max<int64_t>(target, 0);
    bool changed;
    {
        LockGuard guard(tty->lock);
        Screen& s = *tty->currentScreen;
        const int64_t bottom = std::max<int64_t>(static_cast<int64_t>(s.nbLines()) - s.pageH, 0);
        const auto top = static_cast<decltype(s.pageTop)>(std::min(target, bottom));
        changed = top != s.pageTop;
        s.pageTop = top;
    }
    if (changed)
        refresh();
}

void WinBase::onMouseWheel(int notches) { onVScroll(kWheelCode, notches, false); }

void WinBase::onWindowPosChanging(WINDOWPOS* wp)
{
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
        if (!zoomed) {
            if (wp->x != posX)
                wp->x += wp->cx - w;
            if (wp->y != posY)
                wp->y += wp->cy - h;
        }
        posX = wp->x;
        posY = wp->y;
    }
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
    if (!tty || !app->fontSetAt(index) || fontSet == app->fontSetAt(index))
        return;
    fontIndex = index;
    fontSet = app->fontSetAt(index);
    takeFontOptions(index);
    updateImeFont();
    int w = windowWidth, h = windowHeight, x = posX, y = posY;
    if (!IsIconic(hwnd) && !IsZoomed(hwnd)) {
        {
            LockGuard guard(tty->lock);
            w = static_cast<int>(tty->currentScreen->pageW);
            h = static_cast<int>(tty->currentScreen->pageH);
        }
        cellsToWindowSize(w, h);
        const RECT work = workArea();
        w = std::min<int>(w, work.right - work.left);
        h = std::min<int>(h, work.bottom - work.top);
        if (keepOnScreen) {
            x = std::min<int>(x, work.right - w);
            y = std::min<int>(y, work.bottom - h);
        }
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
    if (IsZoomed(hwnd))
        ShowWindow(hwnd, SW_SHOWNORMAL);
    const RECT work = workArea();
    w = std::min<int>(w, work.right - work.left);
    h = std::min<int>(h, work.bottom - work.top);
    if (w == windowWidth && h == windowHeight)
        return;
    SetWindowPos(hwnd, nullptr, 0, 0, w, h, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    refresh();
}

void WinBase::moveTo(int x, int y)
{
    if (IsIconic(hwnd) || IsZoomed(hwnd))
        return;
    const RECT work = workArea();
    int nx = work.left + x, ny = work.top + y;
    if (nx > work.right - windowWidth)
        nx = std::max<int>(work.left, work.right - windowWidth);
    if (ny > work.bottom - windowHeight)
        ny = std::max<int>(work.top, work.bottom - windowHeight);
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
    if (state == WA_INACTIVE) {
        active = false;
        return;
    }
    active = true;
    if (HIMC context = ImmGetContext(hwnd)) {
        ImmSetOpenStatus(context, imeOpen);
        ImmReleaseContext(hwnd, context);
    }
}

void WinBase::onImeNotify(WPARAM wParam, LPARAM)
{
    if (!active || wParam != IMN_SETOPENSTATUS)
        return;
    if (HIMC context = ImmGetContext(hwnd)) {
        imeOpen = ImmGetOpenStatus(context) != 0;
        ImmReleaseContext(hwnd, context);
    }
    refresh();
}

} // namespace vorn
