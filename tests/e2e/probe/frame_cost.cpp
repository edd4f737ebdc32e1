// Times one screen update of a terminal window under Wine, without a shell: an 80 x 24 page full
// of text that scrolls by one line of output before each update, or that changes in one row (a
// key's echo). For the skinned frame it also
// times the two steps of an update apart, on an unchanged page: rendering the terminal area into
// the frame buffer, and presenting the whole window with UpdateLayeredWindow. For the standard
// frame an update is an invalidate and the paint it causes.
// The one-row update is also timed "to the screen": with the message check after it that finds
// the queue empty, where Wine copies what was drawn into a window to the X server (what the
// skinned frame's UpdateLayeredWindow does inside the call), so that the two frames compare alike.
// Last, the fixed work Wine does in every UpdateLayeredWindow, however small the dirty rectangle,
// is timed in its parts: the SetWindowPos it makes without a change, the call without a source,
// and a window-sized DIB section created, filled and read back as it does for each call.
// Prints one line per figure, in microseconds per frame. Run by bench/e2e/frame_cost.sh.

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "probe_app.h"

#include "app/app.h"
#include "frame/skinwindow.h"
#include "frame/window.h"
#include "session/tty.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrames = 400;

// 24 rows of 80 printable characters, some of them coloured, as a listing would be.
vorn::Tty* makeSession(vorn::App& app)
{
    vorn::Tty* tty = probe::addSession(app, 80, 24);
    std::string text;
    for (int row = 0; row < 24; ++row) {
        if (row % 4 == 0)
            text += "\x1b[3" + std::to_string(1 + row % 7) + "m";
        for (int col = 0; col < 80; ++col)
            text += static_cast<char>('!' + (row * 80 + col) % 94);
        text += "\x1b[0m";
        if (row < 23)
            text += "\r\n";
    }
    vorn::ByteQueue bytes;
    bytes.append(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    vorn::LockGuard guard(tty->lock);
    tty->feedBytes(bytes);
    return tty;
}

void feed(vorn::Tty* tty, const std::string& text)
{
    vorn::ByteQueue bytes;
    bytes.append(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    vorn::LockGuard guard(tty->lock);
    tty->feedBytes(bytes);
}

// One more line of output, as during a cat: the page scrolls by one row.
void feedLine(vorn::Tty* tty, int n)
{
    std::string text = "\r\n";
    for (int col = 0; col < 79; ++col)
        text += static_cast<char>('!' + (n + col) % 94);
    feed(tty, text);
}

// One character written on the cursor's row, as the echo of a key: one row changes.
void feedKey(vorn::Tty* tty, int n)
{
    feed(tty, std::string(1, static_cast<char>('a' + n % 26)) + (n % 60 == 59 ? "\r" : ""));
}

template <typename F>
double microsPerFrame(F&& step)
{
    step(); // the first frame makes the buffers
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < kFrames; ++i)
        step();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kFrames;
}

struct WineLayeredCost {
    double rowPresent = 0;
    double setWindowPos = 0;
    double noSource = 0;
    double windowDib = 0;
};

// The layered window's present of one row of its frame buffer, and the parts of the work Wine does
// for any present, whatever its dirty rectangle.
WineLayeredCost wineLayeredCost(vorn::SkinWindow& w)
{
    WineLayeredCost cost;
    const HWND hwnd = w.hwnd;
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    POINT source = {0, 0};
    const int row = static_cast<int>(w.frameHeight / 2);
    RECT dirty = {0, row, static_cast<LONG>(w.frameWidth), row + 16};
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, w.frameBitmap);
    cost.rowPresent = microsPerFrame([&] {
        UPDATELAYEREDWINDOWINFO info = {};
        info.cbSize = sizeof info;
        info.hdcSrc = dc;
        info.pptSrc = &source;
        info.pblend = &blend;
        info.dwFlags = ULW_ALPHA;
        info.prcDirty = &dirty;
        UpdateLayeredWindowIndirect(hwnd, &info);
    });
    SelectObject(dc, old);
    DeleteDC(dc);
    cost.setWindowPos = microsPerFrame([&] {
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    });
    cost.noSource = microsPerFrame([&] {
        UPDATELAYEREDWINDOWINFO info = {};
        info.cbSize = sizeof info;
        info.pblend = &blend;
        info.dwFlags = ULW_ALPHA;
        UpdateLayeredWindowIndirect(hwnd, &info);
    });
    std::vector<uint8_t> other(size_t(w.frameWidth) * w.frameHeight * 4);
    cost.windowDib = microsPerFrame([&] {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = static_cast<LONG>(w.frameWidth);
        info.bmiHeader.biHeight = -static_cast<LONG>(w.frameHeight);
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (bitmap && bits) {
            std::memcpy(bits, other.data(), other.size());
            std::memcpy(other.data(), bits, other.size());
        }
        if (bitmap)
            DeleteObject(bitmap);
    });
    return cost;
}

} // namespace

int main()
{
    vorn::App* app = probe::makeApp();
    if (!app)
        return 1;
    vorn::Tty* tty = makeSession(*app);

    vorn::SkinWindow* skinned = vorn::SkinWindow::create(app, tty, 0, 20, 20, false);
    if (!skinned)
        return 1;
    app->windows.push_back(skinned);
    probe::pump();
    std::printf("skinned window %dx%d\n", skinned->windowWidth, skinned->windowHeight);
    const double render = microsPerFrame([&] { skinned->drawTerminal(); });
    const double present = microsPerFrame([&] { skinned->present(); });
    int line = 0;
    const double update = microsPerFrame([&] {
        feedLine(tty, ++line);
        skinned->refresh();
    });
    feed(tty, "\x1b[12;1H");
    const double key = microsPerFrame([&] {
        feedKey(tty, ++line);
        skinned->refresh();
    });
    const double keyShown = microsPerFrame([&] {
        feedKey(tty, ++line);
        skinned->refresh();
        probe::pump();
    });
    const WineLayeredCost wine = wineLayeredCost(*skinned);
    std::printf("skinned render %.0f us\n", render);
    std::printf("skinned present %.0f us\n", present);
    std::printf("skinned update %.0f us (a line of output, render + present)\n", update);
    std::printf("skinned one-row update %.0f us (a key's echo, render + present)\n", key);
    std::printf("skinned one-row update to the screen %.0f us\n", keyShown);
    std::printf("UpdateLayeredWindow of one row %.0f us; its fixed parts: SetWindowPos without a change %.0f us, "
                "the call without a source %.0f us, a window-sized DIB section and two copies %.0f us\n",
                wine.rowPresent, wine.setWindowPos, wine.noSource, wine.windowDib);
    DestroyWindow(skinned->hwnd);
    probe::pump();

    vorn::Window* standard = vorn::Window::create(app, tty, 0, 20, 20, false);
    if (!standard)
        return 1;
    app->windows.push_back(standard);
    probe::pump();
    const double paint = microsPerFrame([&] {
        feedLine(tty, ++line);
        standard->refresh();
        UpdateWindow(standard->hwnd);
    });
    feed(tty, "\x1b[12;1H");
    const double standardKey = microsPerFrame([&] {
        feedKey(tty, ++line);
        standard->refresh();
        UpdateWindow(standard->hwnd);
    });
    std::printf("standard update %.0f us (a line of output, invalidate + paint)\n", paint);
    const double standardKeyShown = microsPerFrame([&] {
        feedKey(tty, ++line);
        standard->refresh();
        UpdateWindow(standard->hwnd);
        probe::pump();
    });
    std::printf("standard one-row update %.0f us (a key's echo)\n", standardKey);
    std::printf("standard one-row update to the screen %.0f us\n", standardKeyShown);
    DestroyWindow(standard->hwnd);
    probe::pump();
    return 0;
}
