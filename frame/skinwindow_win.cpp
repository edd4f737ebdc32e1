#include "frame/skinwindow.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "config/options.h"
#include "gdi/fontset.h"
#include "session/tty.h"
#include "skin/skin.h"
#include "window/windowhost.h"

namespace vorn {

namespace {

// WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX: no
// system frame, caption or scroll bar. Without a caption WS_SYSMENU draws nothing; it gives the
// window its system menu, which the menu button opens.
constexpr DWORD kSkinStyle = 0x920B0000;

LRESULT hitCode(HitRegion region)
{
    switch (region) {
    case HitRegion::None:
        return HTTRANSPARENT;
    case HitRegion::TopLeft:
        return HTTOPLEFT;
    case HitRegion::Top:
        return HTTOP;
    case HitRegion::TopRight:
        return HTTOPRIGHT;
    case HitRegion::Left:
        return HTLEFT;
    case HitRegion::Right:
        return HTRIGHT;
    case HitRegion::BottomLeft:
        return HTBOTTOMLEFT;
    case HitRegion::Bottom:
        return HTBOTTOM;
    case HitRegion::BottomRight:
        return HTBOTTOMRIGHT;
    case HitRegion::Caption:
        return HTCAPTION;
    case HitRegion::MenuButton:
        return HTSYSMENU;
    default: // the terminal area, the scroll bar and the caption buttons are tracked as client
        return HTCLIENT;
    }
}

std::u16string toU16(const WCHAR* text)
{
    std::u16string out;
    for (const WCHAR* c = text; *c; ++c)
        out.push_back(static_cast<char16_t>(*c));
    return out;
}

} // namespace

SkinWindow::SkinWindow(WindowHost* owner) : WinBase(owner), skin(&owner->skinAt(owner->displayDpi())) {}

SkinWindow::~SkinWindow() = default;

SkinWindow* SkinWindow::create(WindowHost* owner, Tty* shown, uint32_t fontIndex, int x, int y, bool first)
{
    return createFrame<SkinWindow>(owner, shown, fontIndex, x, y, first);
}

SkinFrame SkinWindow::frameState() const
{
    SkinFrame f;
    f.skin = skin;
    f.width = windowWidth;
    f.height = windowHeight;
    f.cornerSize = fontSet ? fontSet->cellHeight : 0;
    f.scrollHide = scrollHide;
    f.scrollRight = scrollRight;
    f.active = active;
    return f;
}

FrameLook SkinWindow::look() const
{
    FrameLook l;
    l.active = active;
    l.tracked = press.tracked;
    l.pressed = press.pressed;
    return l;
}

FrameBuffer SkinWindow::frameBuffer() const
{
    FrameBuffer fb;
    fb.pixels = framePixels;
    fb.width = framePixels ? frameWidth : 0;
    fb.height = framePixels ? frameHeight : 0;
    return fb;
}

void SkinWindow::releaseFrameBuffer()
{
    if (frameBitmap)
        DeleteObject(frameBitmap);
    frameBitmap = nullptr;
    framePixels = nullptr;
    frameWidth = 0;
    frameHeight = 0;
}

void SkinWindow::clientToWindow(int& x, int& y) const
{
    x -= insets.left;
    y -= insets.top;
}

void SkinWindow::windowToTerminal(int& x, int& y) const
{
    const SkinFrame f = frameState();
    const FrameMetrics m = frameMetrics(f);
    x -= m.leftWidth + (scrollBarOnLeft(f) ? m.scrollWidth : 0);
    y -= m.captionHeight;
}

LRESULT SkinWindow::windowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NCHITTEST:
        return onNcHitTest(lParam);
    case WM_SETTEXT:
        setTitle(reinterpret_cast<const WCHAR*>(lParam));
        break;
    case WM_NCLBUTTONDOWN:
        if (wParam == HTSYSMENU) {
            openWindowMenu();
            return 0;
        }
        if (wParam != HTCAPTION)
            break;
        press.pressed = true;
        press.tracked = HitRegion::Caption;
        drawFrame();
        present();
        // The system's move loop runs inside the default handling.
        WinBase::windowProc(message, wParam, lParam);
        press.pressed = false;
        press.tracked = HitRegion::None;
        drawFrame();
        present();
        return 1;
    case WM_TIMER:
        onTimer(wParam);
        break;
    case WM_SYSCOMMAND:
        // The key menu with a space is the window menu (the popupSysMenu command's request);
        // without a system frame the system has none to open.
        if ((wParam & 0xFFF0) == SC_KEYMENU && lParam == ' ') {
            openWindowMenu();
            return 0;
        }
        break;
    default:
        break;
    }
    return WinBase::windowProc(message, wParam, lParam);
}

DWORD SkinWindow::windowStyle() { return kSkinStyle; }

DWORD SkinWindow::windowExStyle() { return WinBase::windowExStyle() | WS_EX_LAYERED; }

FrameKind SkinWindow::frameKind() const { return FrameKind::skinned; }

void SkinWindow::cellsToWindowSize(int& widthOrColumns, int& heightOrRows)
{
    skinCellsToWindowSize(frameState(), grid(), widthOrColumns, heightOrRows);
}

void SkinWindow::windowSizeToCells(unsigned& width, unsigned& height)
{
    skinWindowSizeToCells(frameState(), grid(), width, height);
}

void SkinWindow::cellToClient(int& x, int& y) { skinCellToClient(frameState(), grid(), x, y); }

GridGeometry SkinWindow::windowGrid() const { return skinWindowGrid(frameState(), grid()); }

GridGeometry SkinWindow::windowGridAt(unsigned dpi)
{
    SkinFrame f = frameState();
    f.skin = &app->skinAt(dpi);
    return skinWindowGrid(f, WinBase::windowGridAt(dpi));
}

void SkinWindow::applyDpi(unsigned dpi)
{
    WinBase::applyDpi(dpi);
    // The skin's pictures at the factor of the new resolution: the frame's metrics and hit zones
    // follow from its parts, and the frame buffer is composed afresh on the next refresh.
    skin = &app->skinAt(dpi);
    hitCache = HitCache();
    releaseFrameBuffer();
}

void SkinWindow::refresh()
{
    bool fresh = false;
    if (!frameBitmap || frameWidth != static_cast<uint32_t>(windowWidth)
        || frameHeight != static_cast<uint32_t>(windowHeight)) {
        releaseFrameBuffer();
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = windowWidth;
        info.bmiHeader.biHeight = -windowHeight; // rows run top-down
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        if (windowWidth > 0 && windowHeight > 0)
            frameBitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (frameBitmap && bits) {
            framePixels = static_cast<uint8_t*>(bits);
            frameWidth = static_cast<uint32_t>(windowWidth);
            frameHeight = static_cast<uint32_t>(windowHeight);
            drawFrame();
        } else {
            releaseFrameBuffer(); // tried again on the next refresh
        }
        fresh = true;
    }
    bool changed = false;
    if (tty) {
        LockGuard guard(tty->lock);
        const Screen& s = *tty->currentScreen;
        const ScrollState now{static_cast<int32_t>(s.nbLines()), static_cast<int32_t>(s.pageH),
                              static_cast<int32_t>(s.pageTop)};
        if (now.total != scroll.total || now.page != scroll.page || now.position != scroll.position) {
            scroll = now;
            changed = true;
        }
    }
    if (fresh || changed)
        drawScrollBar();
    // What changed since the last composition: the Screen's damage record and the cursor cells,
    // or everything when the view itself changed.
    std::vector<RECT> rects;
    SCROLLINFO unused;
    if (fresh || !tty || takeRedraw(rects, unused)) {
        drawTerminal();
        present();
        return;
    }
    RECT dirty = {0, 0, 0, 0};
    if (!rects.empty()) {
        RECT rows = rects[0];
        for (const RECT& r : rects)
            UnionRect(&rows, &rows, &r);
        drawTerminalRows(rows.top, rows.bottom, dirty);
    }
    if (changed && !scrollHide) {
        const RECT barRect = {bar.left, bar.top, bar.right, bar.bottom};
        UnionRect(&dirty, &dirty, &barRect);
    }
    if (!IsRectEmpty(&dirty))
        presentArea(&dirty);
}

void SkinWindow::onCreate(const CREATESTRUCTW* cs)
{
    WinBase::onCreate(cs);
    // The system sizes only windows with a sizing frame; this one is sized by its skin's borders.
    if (HMENU menu = GetSystemMenu(hwnd, FALSE))
        DeleteMenu(menu, SC_SIZE, MF_BYCOMMAND);
    // A position the system chose arrives here as it was asked for; the window knows better.
    RECT r;
    if (GetWindowRect(hwnd, &r)) {
        posX = r.left;
        posY = r.top;
    }
    title = cs->lpszName ? toU16(cs->lpszName) : std::u16string();
    refresh();
}

void SkinWindow::openWindowMenu()
{
    HMENU menu = GetSystemMenu(hwnd, FALSE);
    if (!menu)
        return;
    // The program's items are rebuilt as when the system opens the window menu of the standard
    // frame (TrackPopupMenu does not mark its WM_INITMENUPOPUP as the window menu's); the choice
    // comes back here and goes the way of the system's own window menu.
    onInitMenuPopup(menu, MAKELPARAM(0, TRUE));
    const AreaRect button = menuButtonArea(frameState());
    // The window may be destroyed while the menu is open (its session ends): nothing of this
    // object may be touched once the menu returns.
    const HWND self = hwnd;
    const UINT id =
        static_cast<UINT>(TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON | TPM_RETURNCMD,
                                         posX + button.x, posY + button.y + button.height, 0, self, nullptr));
    if (id != 0 && IsWindow(self))
        PostMessageW(self, WM_SYSCOMMAND, id, 0);
}

void SkinWindow::onNcDestroy()
{
    releaseFrameBuffer();
    WinBase::onNcDestroy(); // deletes this object
}

void SkinWindow::onActivate(UINT state, BOOL minimized, HWND otherWindow)
{
    WinBase::onActivate(state, minimized, otherWindow);
    if (minimized)
        return;
    if (state == WA_INACTIVE) {
        ReleaseCapture();
        if (dropPress(press))
            KillTimer(hwnd, kRepeatTimerId);
    }
    drawFrame();
    drawScrollBar();
    drawTerminal();
    present();
}

void SkinWindow::onVScroll(int code, int amount, bool redraw)
{
    if (!tty)
        return;
    int64_t target;
    if (!scrollTarget(code, amount, scroll, app->settings().scrollLinesWheel, target))
        return;
    bool changed;
    {
        LockGuard guard(tty->lock);
        changed = tty->currentScreen->setViewTop(target); // held to 0 .. nbLines - pageH
    }
    if (changed) {
        refresh();
    } else if (redraw) {
        drawScrollBar();
        present();
    }
}

void SkinWindow::onMouseMove(int x, int y)
{
    clientToWindow(x, y);
    const HitRegion r = cachedHitTest(x, y);
    const bool captured = GetCapture() == hwnd;
    if (!captured) {
        if (r == HitRegion::Client) {
            windowToTerminal(x, y);
            WinBase::onMouseMove(x, y);
        }
        return;
    }
    switch (press.tracked) {
    case HitRegion::ScrollUp:
    case HitRegion::ScrollDown:
    case HitRegion::CloseButton:
    case HitRegion::MaxButton:
    case HitRegion::MinButton: {
        const Redraw redraw = trackPointer(press, r);
        if (redraw == Redraw::ScrollBar)
            drawScrollBar();
        else if (redraw == Redraw::Frame)
            drawFrame();
        if (redraw != Redraw::Nothing)
            present();
        return;
    }
    case HitRegion::PageUp:
    case HitRegion::PageDown:
        return;
    case HitRegion::Thumb:
        onVScroll(kScrollThumbTrack, thumbDragPosition(scroll, bar, y, press.dragOffset), false);
        return;
    default: // a capture of the base class, such as a selection drag
        windowToTerminal(x, y);
        WinBase::onMouseMove(x, y);
        return;
    }
}

void SkinWindow::onLButtonDown(int x, int y)
{
    clientToWindow(x, y);
    const HitRegion r = cachedHitTest(x, y);
    if (isTrackedElement(r)) {
        SetCapture(hwnd);
        const PressStart start = pressElement(press, r, y, bar);
        if (start.scrollCode >= 0)
            onVScroll(start.scrollCode, 0, start.redrawScroll);
        if (start.timer)
            SetTimer(hwnd, kRepeatTimerId, start.timer, nullptr);
        if (start.redraw == Redraw::ScrollBar)
            drawScrollBar();
        else if (start.redraw == Redraw::Frame)
            drawFrame();
        if (start.redraw != Redraw::Nothing)
            present();
        return;
    }
    if (r == HitRegion::Client) {
        windowToTerminal(x, y);
        WinBase::onLButtonDown(x, y);
    }
    // Frame and caption presses arrive as non-client messages.
}

void SkinWindow::onLButtonUp(int x, int y)
{
    clientToWindow(x, y);
    const HitRegion r = cachedHitTest(x, y);
    bool captured = GetCapture() == hwnd;
    const Release release = releaseElement(press, r, captured);
    if (release.killTimer)
        KillTimer(hwnd, kRepeatTimerId);
    if (release.action != ReleaseAction::NotTracked) {
        if (release.releaseCapture)
            ReleaseCapture();
        switch (release.action) {
        case ReleaseAction::RedrawScrollBar:
            drawScrollBar();
            present();
            break;
        case ReleaseAction::Close:
            PostMessageW(hwnd, WM_CLOSE, 0, 0);
            break;
        case ReleaseAction::ToggleMaximise:
            ShowWindow(hwnd, IsZoomed(hwnd) ? SW_RESTORE : SW_SHOWMAXIMIZED);
            break;
        case ReleaseAction::Minimise:
            drawFrame();
            present();
            ShowWindow(hwnd, SW_MINIMIZE);
            break;
        default:
            break;
        }
        return;
    }
    if (captured || r == HitRegion::Client) {
        windowToTerminal(x, y);
        WinBase::onLButtonUp(x, y);
    }
}

void SkinWindow::onMButtonDown(int x, int y)
{
    clientToWindow(x, y);
    windowToTerminal(x, y);
    WinBase::onMButtonDown(x, y);
}

void SkinWindow::onMButtonUp(int x, int y)
{
    clientToWindow(x, y);
    windowToTerminal(x, y);
    WinBase::onMButtonUp(x, y);
}

void SkinWindow::onRButtonDown(int x, int y)
{
    clientToWindow(x, y);
    windowToTerminal(x, y);
    WinBase::onRButtonDown(x, y);
}

void SkinWindow::onRButtonUp(int x, int y)
{
    clientToWindow(x, y);
    windowToTerminal(x, y);
    WinBase::onRButtonUp(x, y);
}

void SkinWindow::onTimer(UINT_PTR id)
{
    if (id != kRepeatTimerId)
        return;
    KillTimer(hwnd, kRepeatTimerId);
    if (GetCapture() != hwnd)
        return;
    POINT cursor = {0, 0};
    GetCursorPos(&cursor);
    const HitRegion r = cachedHitTest(cursor.x - posX, cursor.y - posY);
    const int code = repeatTimerStep(press, r, false).scrollCode;
    if (code >= 0)
        onVScroll(code, 0, false);
    MSG pending;
    while (PeekMessageW(&pending, hwnd, WM_TIMER, WM_TIMER, PM_REMOVE)) {
    }
    const bool buttonUp = PeekMessageW(&pending, hwnd, WM_LBUTTONUP, WM_LBUTTONUP, PM_NOREMOVE) != 0;
    const TimerStep step = repeatTimerStep(press, r, buttonUp);
    if (step.next)
        SetTimer(hwnd, kRepeatTimerId, step.next, nullptr);
}

LRESULT SkinWindow::onNcHitTest(LPARAM lParam)
{
    const int x = static_cast<short>(LOWORD(lParam)) - posX;
    const int y = static_cast<short>(HIWORD(lParam)) - posY;
    return hitCode(cachedHitTest(x, y));
}

void SkinWindow::setTitle(const WCHAR* text)
{
    if (!text)
        return;
    std::u16string fresh = toU16(text);
    if (fresh == title)
        return;
    title = std::move(fresh);
    drawCaption();
    present();
}

void SkinWindow::drawFrame()
{
    if (!framePixels)
        return;
    drawCaption();
    FrameBuffer fb = frameBuffer();
    composeFramePieces(fb, frameState(), look());
}

void SkinWindow::drawCaption()
{
    if (!framePixels)
        return;
    const SkinFrame f = frameState();
    AreaRect area;
    if (!titleArea(f, area))
        return; // narrower than the caption's fixed pieces: no title either
    FrameBuffer fb = frameBuffer();
    fillArea(fb, area, opaquePixel(app->settings().background));

    const TitleFontInfo& font = app->titleFont(windowDpi);
    const AreaRect text = titleTextRect(f, area, font.height);
    RECT rect = {text.x, text.y, text.x + text.width, text.y + text.height};
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ oldBitmap = SelectObject(dc, frameBitmap);
    HGDIOBJ oldFont = font.font ? SelectObject(dc, font.font) : nullptr;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, active ? font.foreground : font.background);
    DrawTextW(dc, reinterpret_cast<const WCHAR*>(title.c_str()), static_cast<int>(title.size()), &rect, DT_NOPREFIX);
    if (oldFont)
        SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteDC(dc);
    GdiFlush();
    // GDI writes alpha 0 into every pixel it draws on a 32-bit DIB section, while the fill above
    // is opaque: the caption's part laid behind keeps exactly the glyphs' pixels.
    composeBehind(fb, area, *skin, PartId::CaptionCenter, partState(look(), HitRegion::Caption));
}

void SkinWindow::drawScrollBar()
{
    if (scrollHide || !framePixels)
        return;
    layoutScrollBar();
    FrameBuffer fb = frameBuffer();
    composeScrollBar(fb, frameState(), bar, look());
}

void SkinWindow::drawTerminal()
{
    RECT drawn;
    drawTerminalRows(INT32_MIN, INT32_MAX, drawn);
    // What the terminal area now shows whole: refresh compares against it to find what it can
    // limit to the changed rows.
    if (tty) {
        LockGuard guard(tty->lock);
        painted_ = currentView();
    } else {
        painted_ = currentView();
    }
}

void SkinWindow::drawTerminalRows(int32_t top, int32_t bottom, RECT& drawn)
{
    SetRectEmpty(&drawn);
    if (!framePixels)
        return;
    const AreaRect area = terminalArea(frameState());
    // The band of the terminal area between top and bottom, the area's whole width.
    const int64_t y0 = std::max<int64_t>({top, area.y, 0});
    const int64_t y1 = std::min<int64_t>({bottom, int64_t(area.y) + area.height, int64_t(frameHeight)});
    if (y0 >= y1 || area.width <= 0)
        return;
    const AreaRect band = {area.x, static_cast<int32_t>(y0), area.width, static_cast<int32_t>(y1 - y0)};
    FrameBuffer fb = frameBuffer();
    fillArea(fb, band, opaquePixel(app->settings().background));
    if (tty && fontSet && area.height > 0) {
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ oldBitmap = SelectObject(dc, frameBitmap);
        // The band's clip, in the buffer's own coordinates; inside it the text area's origin and
        // clip are drawTextArea's, and the viewport puts that at the terminal area.
        IntersectClipRect(dc, band.x, band.y, band.x + band.width, band.y + band.height);
        SetViewportOrgEx(dc, area.x, area.y, nullptr);
        drawTextArea(dc, area.width, area.height);
        SetViewportOrgEx(dc, 0, 0, nullptr);
        SelectObject(dc, oldBitmap);
        DeleteDC(dc);
        GdiFlush();
    }
    // The renderer leaves default-background cells alone and writes alpha 0 where it draws
    // (glyphs, coloured cells, the cursor): those stay opaque, the rest shows the skin.
    RowClip clip;
    clip.top = static_cast<uint32_t>(y0);
    clip.bottom = static_cast<uint32_t>(y1);
    composeBehind(fb, area, *skin, PartId::Background, partState(look(), HitRegion::None), clip);
    drawn = {band.x, band.y, band.x + band.width, band.y + band.height};
}

void SkinWindow::present() { presentArea(nullptr); }

void SkinWindow::presentArea(const RECT* dirty)
{
    if (!frameBitmap || IsIconic(hwnd))
        return;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, frameBitmap);
    POINT destination = {posX, posY};
    // The frame buffer has the window's size after every refresh; presenting its own size keeps
    // the system from reading past it while a size change is on its way.
    SIZE size = {static_cast<LONG>(frameWidth), static_cast<LONG>(frameHeight)};
    POINT source = {0, 0};
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    bool done = false;
    if (dirty && !wholePresentOnly_) {
        // Only the changed rectangle is blended and handed on; position and size stay. A system
        // that refuses a dirty rectangle is given the whole window from then on.
        UPDATELAYEREDWINDOWINFO info = {};
        info.cbSize = sizeof info;
        info.hdcSrc = dc;
        info.pptSrc = &source;
        info.pblend = &blend;
        info.dwFlags = ULW_ALPHA;
        info.prcDirty = dirty;
        done = UpdateLayeredWindowIndirect(hwnd, &info) != FALSE;
        if (!done)
            wholePresentOnly_ = true;
    }
    if (!done)
        UpdateLayeredWindow(hwnd, nullptr, &destination, &size, dc, &source, 0, &blend, ULW_ALPHA);
    SelectObject(dc, old);
    DeleteDC(dc);
}

void SkinWindow::layoutScrollBar() { vorn::layoutScrollBar(frameState(), scroll, bar); }

HitRegion SkinWindow::hitTest(int x, int y) { return vorn::hitTest(frameState(), bar, x, y); }

HitRegion SkinWindow::cachedHitTest(int x, int y) { return vorn::cachedHitTest(hitCache, frameState(), bar, x, y); }

} // namespace vorn
