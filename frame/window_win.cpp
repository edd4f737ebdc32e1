// Win32's min and max macros would break the standard headers included after windows.h.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include "frame/window.h"

#include <new>

#include "core/colours.h"
#include "frame/window_background.h"
#include "session/tty.h"
#include "window/windowhost.h"

namespace vorn {

namespace {

void paintBackground(HDC dc, const PAINTSTRUCT& paint, int width, int height, const WindowHost& app, bool reverse)
{
    const BackgroundImage& image = app.background();
    const BackgroundFill fill = backgroundFill(image.bitmap != nullptr, image.width, image.height);
    if (fill != BackgroundFill::tiles) {
        HBRUSH brush = fill == BackgroundFill::pattern
                           ? CreatePatternBrush(image.bitmap)
                           : CreateSolidBrush(reverse ? app.colours().foreground : app.colours().background);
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

Window::Window(WindowHost* owner) : WinBase(owner) {}

Window::~Window() = default;

Window* Window::create(WindowHost* owner, Tty* shown, uint32_t fontIndex, int x, int y, bool first)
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

    drawTextArea(surface, width, height);

    BitBlt(dc, 0, 0, width, height, surface, 0, 0, SRCCOPY);
    SelectObject(surface, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(surface);
    EndPaint(hwnd, &paint);
}

} // namespace vorn
