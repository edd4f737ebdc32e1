/*
 * Draws a terminal window through an off-screen bitmap that is kept between paints and remade when
 * the client size changes. refresh sends a session's changes either straight to paintNow or
 * through an invalidated region that comes back as onPaint. Both end in paintArea, which lays
 * background and text in the bitmap, then copies only the requested rectangle to the window.
 */
#include "frame/window.h"

#include "core/colours.h"
#include "frame/window_background.h"
#include "session/tty.h"
#include "window/windowhost.h"

namespace vorn {

namespace {

// A change of at most this many rows is drawn at once rather than through WM_PAINT, which waits
// until the queue is empty and costs the system an update region and a paint cycle.
constexpr int kDirectPaintRows = 4;

// fill: the session's default background (its foreground under reverse video).
void paintBackground(HDC dc, const RECT& area, int width, int height, const WindowHost& app, Colour fillColour)
{
    const BackgroundImage& image = app.background();
    const BackgroundFill fill = backgroundFill(image.bitmap != nullptr, image.width, image.height);
    if (fill != BackgroundFill::tiles) {
        HBRUSH brush =
            fill == BackgroundFill::pattern ? CreatePatternBrush(image.bitmap) : CreateSolidBrush(fillColour);
        FillRect(dc, &area, brush);
        DeleteObject(brush);
        return;
    }
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, image.bitmap);
    // Tiles start at the client origin, not at the area's corner, so partial paints line up with
    // earlier ones. A 100 x 100 bitmap in a 250 x 150 client takes six copies, at x 0, 100, 200
    // and y 0, 100. Both steps must be positive or the loops would not end; backgroundFill chooses
    // tiles only for such sizes.
    for (int y = 0; y < height; y += image.height)
        for (int x = 0; x < width; x += image.width)
            BitBlt(dc, x, y, image.width, image.height, source, 0, 0, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
}

} // namespace

Window::Window(WindowHost* owner) : WinBase(owner) {}

Window::~Window() { freeSurface(); }

HDC Window::surfaceFor(HDC dc, int width, int height)
{
    if (surface_ && width == surfaceWidth_ && height == surfaceHeight_)
        return surface_;
    freeSurface();
    surface_ = CreateCompatibleDC(dc);
    // Made from the window's dc: a new memory DC holds a monochrome bitmap, and a bitmap
    // compatible with it would be monochrome too.
    surfaceBitmap_ = CreateCompatibleBitmap(dc, width, height);
    if (!surface_ || !surfaceBitmap_) {
        freeSurface();
        return nullptr;
    }
    surfaceOldBitmap_ = SelectObject(surface_, surfaceBitmap_);
    surfaceWidth_ = width;
    surfaceHeight_ = height;
    return surface_;
}

void Window::freeSurface()
{
    // A bitmap cannot be deleted while selected into a DC, so the original goes back first. Each
    // handle is tested because surfaceFor also calls this after a partial failure.
    if (surface_ && surfaceOldBitmap_)
        SelectObject(surface_, surfaceOldBitmap_);
    if (surfaceBitmap_)
        DeleteObject(surfaceBitmap_);
    if (surface_)
        DeleteDC(surface_);
    surface_ = nullptr;
    surfaceBitmap_ = nullptr;
    surfaceOldBitmap_ = nullptr;
    surfaceWidth_ = surfaceHeight_ = 0;
}

Window* Window::create(WindowHost* owner, Tty* shown, uint32_t fontIndex, int x, int y, bool first)
{
    return createFrame<Window>(owner, shown, fontIndex, x, y, first);
}

void Window::refresh()
{
    if (!tty)
        return;
    std::vector<RECT> rects;
    SCROLLINFO info;
    if (takeRedraw(rects, info)) {
        InvalidateRect(hwnd, nullptr, FALSE);
    } else if (!rects.empty()) {
        RECT area = rects[0];
        for (const RECT& r : rects)
            UnionRect(&area, &area, &r);
        const int rowPixels = static_cast<int>(rowHeight(grid()));
        // The height is that of the union: with 16-pixel rows the limit is 64, so single-row
        // changes in rows 0 and 10 span 176 and wait for WM_PAINT. A false from paintNow also
        // falls back to invalidation.
        if (area.bottom - area.top > kDirectPaintRows * rowPixels || !paintNow(area))
            invalidateRects(rects);
    }
    showScrollInfo(info);
}

void Window::onPaint()
{
    preparePaint();
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    paintArea(dc, paint.rcPaint);
    EndPaint(hwnd, &paint);
}

bool Window::paintNow(const RECT& area)
{
    if (IsIconic(hwnd))
        return false;
    HDC dc = GetDC(hwnd);
    if (!dc)
        return false;
    paintArea(dc, area);
    ReleaseDC(hwnd, dc);
    return true;
}

void Window::paintArea(HDC dc, const RECT& area)
{
    RECT client;
    GetClientRect(hwnd, &client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;

    HDC surface = surfaceFor(dc, width, height);
    if (!surface)
        return;
    // Only the area is drawn and copied; the rest of the bitmap still holds the last paint.
    SelectClipRgn(surface, nullptr);

    Colour fillColour = app->colours().background;
    if (tty) {
        // The lock covers only the reading of modes and colours and is released before any
        // drawing.
        LockGuard guard(tty->lock);
        fillColour = (tty->modes & MODE_REVERSE_VIDEO) ? tty->colours.foreground : tty->colours.background;
    }
    paintBackground(surface, area, width, height, *app, fillColour);

    IntersectClipRect(surface, area.left, area.top, area.right, area.bottom);
    drawTextArea(surface, width, height);
    SelectClipRgn(surface, nullptr);

    BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, surface, area.left, area.top,
           SRCCOPY);
}

} // namespace vorn
