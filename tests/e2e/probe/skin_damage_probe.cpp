// The skinned frame limited to what changed: after a burst of partial updates, each composed and
// presented for its changed rows only, the frame buffer and the window on the screen must be
// exactly what a whole composition and present of the same screen give. Run by
// test_skin_damage.sh.

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "probe_app.h"

#include "app/app.h"
#include "frame/skinwindow.h"
#include "session/tty.h"

#include "check.h"

using probe::check;

namespace {

void feed(vorn::Tty* tty, const std::string& text)
{
    vorn::ByteQueue bytes;
    bytes.append(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    vorn::LockGuard guard(tty->lock);
    tty->feedBytes(bytes);
}

std::vector<uint8_t> frameCopy(const vorn::SkinWindow& w)
{
    const size_t size = size_t(w.frameWidth) * w.frameHeight * 4;
    return std::vector<uint8_t>(w.framePixels, w.framePixels + size);
}

// The window's pixels as the screen shows them.
std::vector<uint32_t> screenCopy(const vorn::SkinWindow& w)
{
    const int width = static_cast<int>(w.frameWidth), height = static_cast<int>(w.frameHeight);
    std::vector<uint32_t> pixels(size_t(width) * height);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, w.posX, w.posY, SRCCOPY);
    GdiFlush();
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<const uint32_t*>(bits)[i] & 0xFFFFFF;
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// Lets the X server catch up with the last present before the screen is read.
void settle()
{
    for (int i = 0; i < 10; ++i) {
        probe::pump();
        Sleep(20);
    }
}

} // namespace

int main()
{
    vorn::App* app = probe::makeApp();
    if (!app)
        return 1;
    vorn::Tty* tty = probe::addSession(*app, 80, 24);
    std::string page;
    for (int row = 0; row < 24; ++row)
        page += "\x1b[" + std::to_string(row + 1) + ";1Hline " + std::to_string(row) + " of the page";
    feed(tty, page);

    vorn::SkinWindow* w = vorn::SkinWindow::create(app, tty, 0, 30, 30, false);
    if (!w)
        return 1;
    app->windows.push_back(w);
    settle();
    w->refresh();
    settle();
    const std::vector<uint32_t> before = screenCopy(*w);

    // The burst: characters here and there, coloured and reversed cells, erased parts of rows,
    // the cursor moving between rows, each followed by a refresh as the root window gives it.
    unsigned seed = 12345;
    auto next = [&seed](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    for (int i = 0; i < 300; ++i) {
        std::string text = "\x1b[" + std::to_string(1 + next(24)) + ";" + std::to_string(1 + next(80)) + "H";
        switch (next(5)) {
        case 0:
            text += "\x1b[3" + std::to_string(1 + next(7)) + "m" + std::string(1 + next(6), char('a' + next(26)))
                    + "\x1b[0m";
            break;
        case 1:
            text += "\x1b[7m#\x1b[0m";
            break;
        case 2:
            text += "\x1b[K";
            break;
        case 3:
            text += "\x1b[4" + std::to_string(1 + next(7)) + "m  \x1b[0m";
            break;
        default:
            text += std::string(1, char('A' + next(26)));
            break;
        }
        feed(tty, text);
        w->refresh();
        if (i % 50 == 0)
            probe::pump();
    }
    settle();
    const std::vector<uint8_t> limitedFrame = frameCopy(*w);
    const std::vector<uint32_t> limitedScreen = screenCopy(*w);

    // The same screen composed and presented whole.
    w->drawFrame();
    w->drawScrollBar();
    w->drawTerminal();
    w->present();
    settle();
    const std::vector<uint8_t> wholeFrame = frameCopy(*w);
    const std::vector<uint32_t> wholeScreen = screenCopy(*w);

    size_t frameDiffs = 0, screenDiffs = 0, changed = 0;
    for (size_t i = 0; i < limitedFrame.size() && i < wholeFrame.size(); ++i)
        frameDiffs += limitedFrame[i] != wholeFrame[i];
    for (size_t i = 0; i < limitedScreen.size() && i < wholeScreen.size(); ++i)
        screenDiffs += limitedScreen[i] != wholeScreen[i];
    for (size_t i = 0; i < before.size() && i < wholeScreen.size(); ++i)
        changed += before[i] != wholeScreen[i];
    std::printf("window %ux%u: %zu frame-buffer bytes and %zu screen pixels differ; the burst changed %zu pixels\n",
                w->frameWidth, w->frameHeight, frameDiffs, screenDiffs, changed);
    check(limitedFrame.size() == wholeFrame.size() && frameDiffs == 0,
          "the limited compositions leave the frame buffer a whole composition gives");
    check(screenDiffs == 0, "the limited presents leave on the screen what a whole present shows");
    check(changed > 1000, "the burst shows on the screen");
    DestroyWindow(w->hwnd);
    probe::pump();
    return probe::failures == 0 ? 0 : 1;
}
