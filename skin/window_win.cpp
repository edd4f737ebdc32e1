// Win32's min and max macros would break the standard headers that app.h includes after windows.h.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include "skin/window.h"

#include <new>

#include "app/app.h"
#include "core/fontset.h"
#include "core/render.h"
#include "session/tty.h"
#include "skin/window_background.h"

namespace vorn {

namespace {

// Either fills just the update rectangle with a brush, or lays copies of the bitmap over the whole
// client area from its top left corner, the last ones cut off by the edge of the surface.
void paintBackground(HDC dc, const PAINTSTRUCT& paint, int width, int height, const App& app, bool reverse)
{
    const BackgroundImage& image = app.backgroundImage;
    const BackgroundFill fill = backgroundFill(image.bitmap != nullptr, image.width, image.height);
    if (fill != BackgroundFill::tiles) {
        HBRUSH brush = fill == BackgroundFill::pattern
                           ? CreatePatternBrush(image.bitmap)
                           : CreateSolidBrush(reverse ? app.colourSet.foreground : app.colourSet.background);
        FillRect(dc, &paint.rcPaint, brush);
        DeleteObject(brush);
        return;
    }
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, image.bitmap);
    for (int y = 0; y < height; y += image.height)
        for (int x = 0; x < width; x += image.width)
            BitBlt(dc, x, y, image.width, image.height, source, 0, 0, SRCCOPY);
    // The bitmap is still in use by app, so it is deselected and only the DC is deleted.
    SelectObject(source, old);
    DeleteDC(source);
}

} // namespace

Window::Window(App* owner) : WinBase(owner) {}

Window::~Window() = default;

Window* Window::create(App* owner, Tty* shown, uint32_t fontIndex, int x, int y, bool first)
{
    Window* window = new (std::nothrow) Window(owner);
    if (!window)
        return nullptr;
    if (!window->createWindowFor(shown, fontIndex, x, y, first)) {
        delete window;
        return nullptr;
    }
    return window;
}

// Draws into an off-screen bitmap and copies it to the window once, so the background is not seen
// without the text over it.
void Window::onPaint()
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    RECT client;
    GetClientRect(hwnd, &client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;

    HDC surface = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
    HGDIOBJ oldBitmap = SelectObject(surface, bitmap);

    bool reverse = false;
    if (tty) {
        LockGuard guard(tty->lock);
        reverse = tty->modes & MODE_REVERSE_VIDEO;
    }
    paintBackground(surface, paint, width, height, *app, reverse);

    if (tty && fontSet) {
        // Moves logical (0, 0) to the inner corner of the border, where drawScreen then starts.
        // The clip rectangle is in logical coordinates and so must come after: a client width of
        // 100 with borders of 2 and 3 gives 0 to 95.
        SetWindowOrgEx(surface, -borderLeft, -borderTop, nullptr);
        IntersectClipRect(surface, 0, 0, width - borderLeft - borderRight, height - borderTop - borderBottom);
        {
            LockGuard guard(tty->lock);
            drawScreen(surface, *tty->currentScreen, *fontSet, app->colourSet, lineSpace, renderFlags(*tty, imeOpen));
        }
        SelectClipRgn(surface, nullptr);
        // Without this reset the copy below would read from a source shifted by the border.
        SetWindowOrgEx(surface, 0, 0, nullptr);
    }

    // BeginPaint clips dc to the update region, so areas of the surface that the brush left
    // unfilled do not reach the window.
    BitBlt(dc, 0, 0, width, height, surface, 0, 0, SRCCOPY);
    // A bitmap cannot be deleted while it is selected into a DC.
    SelectObject(surface, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(surface);
    EndPaint(hwnd, &paint);
}

} // namespace vorn
