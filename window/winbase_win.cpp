/*
 * Creates a terminal window, hands its messages to the virtual operations, paints it and takes it
 * down. The conversions between cells and pixels go through grid(), which reads the current font
 * set, spacing, borders and insets, so these must be up to date before a size is computed. Where
 * the resolution or the frame changes, the old grid is read first, the new metrics are stored, and
 * the window is resized to keep its columns and rows. The object's life ends in onNcDestroy, which
 * deletes it while the window is being destroyed.
 */
#include "window/winbase.h"

#include <algorithm>

#include "config/options.h"
#include "core/render.h"
#include "gdi/fontset.h"
#include "gdi/render_gdi.h"
#include "session/tty.h"
#include "window/commands.h"
#include "window/dpi.h"
#include "window/dpi_win.h"
#include "window/droptarget_win.h"
#include "window/find_win.h"
#include "window/geometry.h"
#include "window/messageargs.h"
#include "window/windowhost.h"

namespace vorn {

#ifndef WM_DPICHANGED
// For SDK headers that do not declare the message at the targeted system version.
#define WM_DPICHANGED 0x02E0
#endif
#ifndef WM_GETDPISCALEDSIZE
#define WM_GETDPISCALEDSIZE 0x02E4
#endif

// A coordinate not given by the options is one the system chooses.
static_assert(kNotGiven == CW_USEDEFAULT, "one mark for a position not given");

namespace {

constexpr DWORD kStyleNoScrollBar = WS_VISIBLE | WS_CLIPCHILDREN | WS_OVERLAPPEDWINDOW;
constexpr DWORD kStyleWithScrollBar = kStyleNoScrollBar | WS_VSCROLL;
// Spelled out, 0x10000000 (visible), 0x02000000 (clip children) and 0x00CF0000 (overlapped window)
// make the first value; WS_VSCROLL adds 0x00200000.
static_assert(kStyleNoScrollBar == 0x12CF0000 && kStyleWithScrollBar == 0x12EF0000, "the window styles");

// Position of the item with this id, or -1. A failed GetMenuItemCount gives -1 too, since the loop
// then never runs.
int menuPositionOf(HMENU menu, UINT id)
{
    const int n = GetMenuItemCount(menu);
    for (int i = 0; i < n; ++i)
        if (GetMenuItemID(menu, i) == id)
            return i;
    return -1;
}

} // namespace

WinBase::WinBase(WindowHost* owner) : app(owner) {}

WinBase::~WinBase() = default;

GridGeometry WinBase::grid() const
{
    GridGeometry g;
    // Without a font set the cell size is 0. The grid is built afresh on each call, so a change of
    // a member shows in the next conversion.
    g.cellWidth = fontSet ? fontSet->cellWidth : 0;
    g.cellHeight = fontSet ? fontSet->cellHeight : 0;
    g.lineSpace = lineSpace;
    g.borderLeft = borderLeft;
    g.borderTop = borderTop;
    g.borderRight = borderRight;
    g.borderBottom = borderBottom;
    g.insetLeft = insets.left;
    g.insetTop = insets.top;
    g.insetRight = insets.right;
    g.insetBottom = insets.bottom;
    return g;
}

FrameKind WinBase::frameKind() const { return FrameKind::standard; }

void WinBase::showCaption(const std::u16string& text)
{
    SetWindowTextW(hwnd, reinterpret_cast<const WCHAR*>(text.c_str()));
}

LRESULT WinBase::windowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The Find dialog's message number is registered at run time and cannot be a case label. The
    // test against 0 keeps an unregistered number from matching WM_NULL.
    if (message == findMessage() && message != 0) {
        onFindMessage(lParam);
        return 0;
    }
    switch (message) {
    case WM_CREATE:
        onCreate(reinterpret_cast<const CREATESTRUCTW*>(lParam));
        return 1;
    case WM_ACTIVATE:
        onActivate(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        return 1;
    case WM_PAINT:
        onPaint();
        return 1;
    case WM_CLOSE:
        onClose();
        return 1;
    case WM_ERASEBKGND:
        // Nothing is erased here: onPaint fills the background itself, and erasing first would
        // flicker.
        return 0;
    case WM_SETTINGCHANGE:
        onSettingChange(wParam);
        break;
    case WM_DPICHANGED:
        onDpiChanged(LOWORD(wParam), reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_GETDPISCALEDSIZE:
        return onGetDpiScaledSize(static_cast<unsigned>(wParam), reinterpret_cast<SIZE*>(lParam)) ? TRUE : FALSE;
    case WM_WINDOWPOSCHANGING:
    case WM_WINDOWPOSCHANGED:
        onWindowPosChanging(reinterpret_cast<WINDOWPOS*>(lParam));
        break;
    case WM_NCDESTROY:
        // The object is gone afterwards: nothing of it may be touched here.
        onNcDestroy();
        return 1;
    case WM_KEYDOWN:
        onKeyDown(static_cast<UINT>(wParam), lParam, false);
        return 1;
    case WM_SYSKEYDOWN:
        onKeyDown(static_cast<UINT>(wParam), lParam, true);
        return 1;
    case WM_KEYUP:
        if (wParam == VK_CONTROL)
            updateLinkHover(pointerX_, pointerY_, false);
        break;
    // Swallowed instead of passed on; DefWindowProcW would take WM_SYSCHAR as a menu shortcut.
    case WM_CHAR:
    case WM_SYSCHAR:
        return 1;
    case WM_IME_STARTCOMPOSITION:
        onImeStartComposition();
        break;
    case WM_COMMAND:
        if (onCommand(LOWORD(wParam)))
            return 0;
        break;
    case WM_SYSCOMMAND:
        // Items added to the window menu arrive as WM_SYSCOMMAND. The system uses the low four
        // bits of wParam itself, hence the mask; ids onCommand does not take go on to
        // DefWindowProcW.
        if (onCommand(static_cast<uint16_t>(wParam & kSysCommandMask)))
            return 0;
        break;
    case WM_VSCROLL:
        onVScroll(LOWORD(wParam), 0, false);
        return 1;
    case WM_INITMENUPOPUP:
        onInitMenuPopup(reinterpret_cast<HMENU>(wParam), lParam);
        return 1;
    case WM_MOUSEMOVE:
        // The words are read as signed because, with the mouse captured, a pointer left of or
        // above the client area has negative coordinates.
        onMouseMove(signedLowWord(lParam), signedHighWord(lParam));
        return 1;
    case WM_LBUTTONDOWN:
        onLButtonDown(signedLowWord(lParam), signedHighWord(lParam));
        return 1;
    case WM_LBUTTONUP:
        onLButtonUp(signedLowWord(lParam), signedHighWord(lParam));
        return 1;
    case WM_MBUTTONDOWN:
        onMButtonDown(signedLowWord(lParam), signedHighWord(lParam));
        return 1;
    case WM_MBUTTONUP:
        onMButtonUp(signedLowWord(lParam), signedHighWord(lParam));
        return 1;
    case WM_RBUTTONDOWN:
        onRButtonDown(signedLowWord(lParam), signedHighWord(lParam));
        return 1;
    case WM_RBUTTONUP:
        onRButtonUp(signedLowWord(lParam), signedHighWord(lParam));
        return 1;
    case WM_MOUSEWHEEL:
        onMouseWheel(wheelNotches(wParam));
        return 1;
    case WM_IME_NOTIFY:
        onImeNotify(wParam, lParam);
        break;
    case WM_IME_CHAR:
        // Returning without DefWindowProcW matters: it would turn the message into WM_CHAR.
        onImeChar(static_cast<WCHAR>(LOWORD(wParam)));
        return 1;
    case WM_UNICHAR:
        // One whole character; beyond U+FFFF it goes on as its two halves, which the session
        // joins again.
        if (wParam == UNICODE_NOCHAR)
            return TRUE;
        if (wParam < 0x10000) {
            onImeChar(static_cast<WCHAR>(wParam));
        } else if (wParam <= 0x10FFFF) {
            // U+1F600 less 0x10000 is 0xF600: the upper ten bits, 0x3D, give 0xD83D and the lower
            // ten, 0x200, give 0xDE00. Values above U+10FFFF are dropped.
            onImeChar(static_cast<WCHAR>(0xD800 + ((wParam - 0x10000) >> 10)));
            onImeChar(static_cast<WCHAR>(0xDC00 + ((wParam - 0x10000) & 0x3FF)));
        }
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

DWORD WinBase::windowStyle() { return scrollHide ? kStyleNoScrollBar : kStyleWithScrollBar; }

DWORD WinBase::windowExStyle()
{
    DWORD ex = (!scrollHide && !scrollRight) ? WS_EX_LEFTSCROLLBAR : 0;
    if (zOrderMode == 1)
        ex |= WS_EX_TOPMOST;
    return ex;
}

void WinBase::frameInsets(RECT* out, DWORD style, DWORD exStyle, unsigned dpi)
{
    if (dpi == 0)
        dpi = windowDpi;
    SetRect(out, 0, 0, 0, 0);
    adjustWindowRectForDpi(out, style, exStyle, dpi);
    // The system's frame calculation leaves scroll bars out, so the bar is added on its side. The
    // insets are offsets from the client area: a left edge at -8 with a 17-pixel bar on the left
    // becomes -25.
    if (style & WS_VSCROLL) {
        const int width = systemMetricForDpi(SM_CXVSCROLL, dpi);
        if (scrollRight)
            out->right += width;
        else
            out->left -= width;
    }
}

void WinBase::cellsToWindowSize(int& widthOrColumns, int& heightOrRows)
{
    // The qualified name selects the free function; unqualified, the call would find this method.
    // Both arguments go in as cells and come out as pixels.
    vorn::cellsToWindowSize(grid(), widthOrColumns, heightOrRows);
}

void WinBase::windowSizeToCells(unsigned& width, unsigned& height) { vorn::windowSizeToCells(grid(), width, height); }

void WinBase::clientToCell(int& x, int& y) { vorn::clientToCell(grid(), x, y); }

void WinBase::cellToClient(int& x, int& y) { vorn::cellToClient(grid(), x, y); }

GridGeometry WinBase::windowGrid() const { return grid(); }

GridGeometry WinBase::windowGridAt(unsigned dpi)
{
    GridGeometry g = grid();
    // The same choice as in applyDpi, so that the size announced before a resolution change fits
    // the font used after it. No member changes here, and with no set found the present cell size
    // stays.
    const FontSet* set = zoomSize > 0 ? app->zoomedFontSet(fontIndex, zoomSize, dpi) : app->fontSetAt(fontIndex, dpi);
    if (set) {
        g.cellWidth = set->cellWidth;
        g.cellHeight = set->cellHeight;
    }
    takeGridOptions(app->settings(), fontIndex, dpi, g);
    RECT frame;
    frameInsets(&frame, static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)),
                static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE)), dpi);
    g.insetLeft = frame.left;
    g.insetTop = frame.top;
    g.insetRight = frame.right;
    g.insetBottom = frame.bottom;
    return g;
}

void WinBase::takeFontOptions(uint32_t index)
{
    // Pixels at 96 DPI, drawn at the window's resolution.
    GridGeometry g;
    // Scaled for windowDpi, which must therefore be set first. Only spacing and borders are
    // copied; the other fields of g are left unused.
    takeGridOptions(app->settings(), index, windowDpi, g);
    lineSpace = g.lineSpace;
    borderLeft = g.borderLeft;
    borderTop = g.borderTop;
    borderRight = g.borderRight;
    borderBottom = g.borderBottom;
}

void WinBase::applyDpi(unsigned dpi)
{
    // Stored first because takeFontOptions and frameInsets, called without a dpi, work from
    // windowDpi. The window itself is not resized here; onDpiChanged does that.
    windowDpi = dpi;
    FontSet* shown = zoomSize > 0 ? app->zoomedFontSet(fontIndex, zoomSize, dpi) : app->fontSetAt(fontIndex, dpi);
    if (shown)
        fontSet = shown;
    takeFontOptions(fontIndex);
    if (hwnd) {
        updateImeFont();
        frameInsets(&insets, static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)),
                    static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE)));
    }
}

bool WinBase::onGetDpiScaledSize(unsigned dpi, SIZE* size)
{
    // With false the system scales the size by itself.
    if (!size || dpi == 0 || IsZoomed(hwnd) || IsIconic(hwnd))
        return false;
    // Only the extent of the result is used, so an empty area at the origin serves as the
    // suggested place.
    const ScreenArea r = rectForDpiChange(windowGrid(), windowWidth, windowHeight, windowGridAt(dpi), ScreenArea{});
    size->cx = r.right - r.left;
    size->cy = r.bottom - r.top;
    return true;
}

void WinBase::onDpiChanged(unsigned dpi, const RECT* suggested)
{
    if (dpi == 0 || !hwnd)
        return;
    RECT now;
    GetWindowRect(hwnd, &now);
    if (!suggested)
        suggested = &now;
    // The old grid has to be read before applyDpi replaces the font, borders and insets; the new
    // rectangle is worked out from both.
    const GridGeometry from = windowGrid();
    const int32_t width = windowWidth, height = windowHeight;
    applyDpi(dpi);
    if (IsIconic(hwnd)) {
        refresh();
        return;
    }
    ScreenArea place{suggested->left, suggested->top, suggested->right, suggested->bottom};
    if (!IsZoomed(hwnd))
        place = rectForDpiChange(from, width, height, windowGrid(), place);
    SetWindowPos(hwnd, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    refresh();
}

bool WinBase::createWindowFor(Tty* shown, uint32_t index, int x, int y, bool first)
{
    if (!shown)
        return false;
    const Options& o = app->settings();
    // The z-order, resolution and scroll-bar fields come first because the styles, insets and font
    // options below are derived from them.
    zOrderMode = o.windowZorder;
    windowDpi = app->displayDpi();
    takeFontOptions(index);
    scrollHide = o.scrollHide;
    scrollRight = o.scrollRight;

    tty = shown;
    fontSet = app->fontSetAt(index, windowDpi);
    fontIndex = index;

    int width, height;
    {
        LockGuard guard(tty->lock);
        width = static_cast<int>(tty->currentScreen->pageW);
        height = static_cast<int>(tty->currentScreen->pageH);
    }
    DWORD style = windowStyle();
    const DWORD exStyle = windowExStyle();
    // cellsToWindowSize adds these insets to the session's page, so they are filled in before it
    // is called.
    frameInsets(&insets, style, exStyle);
    cellsToWindowSize(width, height);
    windowWidth = width;
    windowHeight = height;

    if (first) {
        if (o.iconic)
            style |= WS_MINIMIZE;
        RECT work = {0, 0, 0, 0};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        // A position needs both coordinates: the system ignores y only when x is its choice, so
        // an x without y would put the top edge at CW_USEDEFAULT, far off the screen.
        const bool placed = o.geometry.x != kNotGiven && o.geometry.y != kNotGiven;
        x = placed ? placeOnWorkArea(o.geometry.x, work.left, work.right, windowWidth) : CW_USEDEFAULT;
        y = placed ? placeOnWorkArea(o.geometry.y, work.top, work.bottom, windowHeight) : CW_USEDEFAULT;
    }
    posX = x;
    posY = y;

    const std::u16string title = app->composeTitle(tty);
    // The result is not kept: routeMessage receives this as the creation parameter and sets hwnd
    // at WM_CREATE, so a null hwnd afterwards means that creation failed.
    CreateWindowExW(exStyle, kWindowClassName, reinterpret_cast<const WCHAR*>(title.c_str()), style, x, y, windowWidth,
                    windowHeight, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (!hwnd)
        return false;
    // The system made the window on a display of another resolution than the one assumed.
    const unsigned actual = dpiForWindow(hwnd);
    // A resolution of 0 is no answer and leaves the assumed one in force.
    if (actual != 0 && actual != windowDpi)
        onDpiChanged(actual, nullptr);
    ShowWindow(hwnd, o.iconic ? SW_SHOWMINIMIZED : SW_SHOW);
    return true;
}

void WinBase::attachTty(Tty* shown)
{
    // A mouse drag begun on the old session must not go on in the new one.
    if (GetCapture() == hwnd)
        ReleaseCapture();
    tty = shown;
    if (!tty) {
        DestroyWindow(hwnd); // deletes this object
        return;
    }
    // The window keeps its size and the session takes on its cells, the reverse of
    // createWindowFor, where the session's page decides the window's size.
    unsigned columns = static_cast<unsigned>(std::max(windowWidth, 0));
    unsigned rows = static_cast<unsigned>(std::max(windowHeight, 0));
    windowSizeToCells(columns, rows);
    {
        LockGuard guard(tty->lock);
        tty->resizeScreens(columns, rows);
    }
    const std::u16string title = app->composeTitle(tty);
    SetWindowTextW(hwnd, reinterpret_cast<const WCHAR*>(title.c_str()));
    refresh();
}

void WinBase::onCreate(const CREATESTRUCTW* cs)
{
    posX = cs->x;
    posY = cs->y;
    windowWidth = cs->cx;
    windowHeight = cs->cy;
    if (HMENU menu = GetSystemMenu(hwnd, FALSE)) {
        // The separator goes directly after Close, at i + 1. onInitMenuPopup relies on that and
        // places the program's items from i + 2.
        const int i = menuPositionOf(menu, SC_CLOSE);
        if (i >= 0) {
            MENUITEMINFOW item = {};
            item.cbSize = sizeof item;
            item.fMask = MIIM_FTYPE;
            item.fType = MFT_SEPARATOR;
            InsertMenuItemW(menu, static_cast<UINT>(i + 1), TRUE, &item);
        }
    }
    updateImeFont();
    registerDropTarget(*this);
}

void WinBase::onPaint()
{
    preparePaint();
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    bool reverse = false;
    // Without a session the application's colours fill the window; otherwise they are replaced by
    // the session's own.
    Colour foreground = app->colours().foreground, background = app->colours().background;
    if (tty) {
        LockGuard guard(tty->lock);
        reverse = (tty->modes & MODE_REVERSE_VIDEO) != 0;
        foreground = tty->colours.foreground;
        background = tty->colours.background;
    }
    HBRUSH brush = CreateSolidBrush(reverse ? foreground : background);
    FillRect(dc, &paint.rcPaint, brush);
    DeleteObject(brush);
    RECT client;
    GetClientRect(hwnd, &client);
    drawTextArea(dc, client.right - client.left, client.bottom - client.top);
    EndPaint(hwnd, &paint);
}

void WinBase::drawTextArea(HDC dc, int width, int height)
{
    if (!tty || !fontSet)
        return;
    // Moves the origin so that logical (0, 0) falls on the first pixel inside the border, and
    // clips in those coordinates. With borders of 1 and a width of 642, drawing covers logical 0
    // to 640, which is pixels 1 to 641.
    SetWindowOrgEx(dc, -borderLeft, -borderTop, nullptr);
    IntersectClipRect(dc, 0, 0, width - borderLeft - borderRight, height - borderTop - borderBottom);
    // The screen is read under the lock and drawn after it, so that the reader is held up only for
    // the reading.
    // The colours are the session's own (a program may have changed them), copied with the screen.
    uint32_t flags;
    ColourSet colours;
    {
        LockGuard guard(tty->lock);
        flags = renderFlags(*tty, imeOpen);
        colours = tty->colours;
        recordScreen(dc, *tty->currentScreen, *fontSet, colours, lineSpace, flags, paintRuns_);
        // Under the same lock as recordScreen, so the noted cell is the one being drawn.
        notePaintedCursor();
    }
    drawRecord(dc, paintRuns_, *fontSet, colours, flags);
    SelectClipRgn(dc, nullptr);
    SetWindowOrgEx(dc, 0, 0, nullptr);
}

void WinBase::onClose()
{
    if (app->windowCount() == 1 && app->sessionCount() >= 2) {
        const int answer = MessageBoxW(hwnd, L"Two or more ChildProcess remains.\r\nDo you kill all?", L"Close",
                                       MB_OKCANCEL | MB_ICONQUESTION);
        if (answer != IDOK)
            return;
    }
    // Destroying runs onNcDestroy before it returns and so deletes this object; nothing may
    // follow.
    DestroyWindow(hwnd);
}

// Releases what hangs on the window, then the object itself, which must therefore come from new,
// as in createFrame. The drop target, Find dialog and popup go while the object is still whole,
// and the application drops its pointer before the delete.
void WinBase::onNcDestroy()
{
    RevokeDragDrop(hwnd);
    closeFindDialog();
    if (popupHandle)
        DestroyMenu(popupHandle);
    popupHandle = nullptr;
    // No further message may find the object once it is deleted.
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    app->removeWindow(this);
    delete this;
}

void WinBase::onSettingChange(WPARAM wParam)
{
    if (wParam != SPI_SETNONCLIENTMETRICS)
        return;
    RECT fresh;
    frameInsets(&fresh, static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)),
                static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE)));
    if (EqualRect(&fresh, &insets))
        return;
    // The cells are counted under the old insets and turned back into pixels under the fresh ones.
    // A window of 80 columns thus stays at 80 and only the frame's share of its width changes;
    // storing the insets earlier would alter the count.
    unsigned columns = static_cast<unsigned>(std::max(windowWidth, 0));
    unsigned rows = static_cast<unsigned>(std::max(windowHeight, 0));
    windowSizeToCells(columns, rows);
    insets = fresh;
    int width = static_cast<int>(columns);
    int height = static_cast<int>(rows);
    cellsToWindowSize(width, height);
    SetWindowPos(hwnd, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void WinBase::onInitMenuPopup(HMENU menu, LPARAM lParam)
{
    // The high word is non-zero for the window menu; other popups are left alone.
    if (HIWORD(lParam) == 0)
        return;
    const int i = menuPositionOf(menu, SC_CLOSE);
    if (i < 0)
        return;
    // Each deletion moves the later items up, so the position stays at i + 2. With 10 items and
    // Close at 6, the separator at 7 is kept and items 8 and 9 go; the loop's remaining two calls
    // find no item and change nothing. DeleteMenu also destroys submenus, so buildMenu starts anew
    // each time.
    const int n = GetMenuItemCount(menu);
    for (int k = 0; k < n - i; ++k)
        DeleteMenu(menu, static_cast<UINT>(i + 2), MF_BYPOSITION);
    buildMenu(menu, i + 2);
}

} // namespace vorn
