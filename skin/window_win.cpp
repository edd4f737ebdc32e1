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

void Window::onPaint()
{
    preparePaint();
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
        IntersectClipRect(surface, paint.rcPaint.left, paint.rcPaint.top, paint.rcPaint.right, paint.rcPaint.bottom);
        SetWindowOrgEx(surface, -borderLeft, -borderTop, nullptr);
        IntersectClipRect(surface, 0, 0, width - borderLeft - borderRight, height - borderTop - borderBottom);
        {
            LockGuard guard(tty->lock);
            uint32_t flags = (imeOpen ? RENDER_IME_OPEN : 0)
                             | ((tty->modes & MODE_CURSOR_VISIBLE) ? RENDER_CURSOR_VISIBLE : 0)
                             | ((tty->modes & MODE_REVERSE_VIDEO) ? RENDER_REVERSE_VIDEO : 0);
            drawScreen(surface, *tty->currentScreen, *fontSet, app->colourSet, lineSpace, flags);
            notePaintedCursor();
        }
        SelectClipRgn(surface, nullptr);
        SetWindowOrgEx(surface, 0, 0, nullptr);
    }

    const RECT& area = paint.rcPaint;
    BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, surface, area.left, area.top,
           SRCCOPY);
    SelectObject(surface, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(surface);
    EndPaint(hwnd, &paint);
}

} // namespace vorn
