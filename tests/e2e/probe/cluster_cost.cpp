// Times whole repaints of an 80 x 24 terminal window under Wine, without a shell, for three pages
// side by side: plain text, a page of emoji (two cells each, drawn from a fallback face) and a
// page of decomposed accented letters (e and U+0301, the accent placed over its base), in the
// standard frame (an invalidate of the whole window and its paint) and the skinned one (rendering
// the terminal area into the frame buffer). Prints one line per figure, in microseconds per frame.
// Run by bench/e2e/cluster_cost.sh.

#include <chrono>
#include <cstdio>
#include <string>

#include "probe_app.h"

#include "app/app.h"
#include "frame/skinwindow.h"
#include "frame/window.h"
#include "session/tty.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrames = 200;

void feed(vorn::Tty* tty, const std::string& text)
{
    vorn::ByteQueue bytes;
    bytes.append(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    vorn::LockGuard guard(tty->lock);
    tty->feedBytes(bytes);
}

// 24 rows of cell, repeated to fill each row, after a clear.
std::string page(const std::string& cell, int perRow)
{
    std::string text = "\x1b[H\x1b[2J";
    for (int row = 0; row < 24; ++row) {
        for (int i = 0; i < perRow; ++i)
            text += cell;
        if (row < 23)
            text += "\r\n";
    }
    return text;
}

template <typename F>
double microsPerFrame(F&& step)
{
    step(); // the first frame makes the buffers and reads the faces
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < kFrames; ++i)
        step();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kFrames;
}

} // namespace

int main()
{
    vorn::App* app = probe::makeApp();
    if (!app)
        return 1;
    vorn::Tty* tty = probe::addSession(*app, 80, 24);
    const struct {
        const char* name;
        std::string text;
    } pages[] = {
        {"plain text", page("abcdefghij", 8)},
        {"emoji", page("\xF0\x9F\x98\x80\xF0\x9F\x8E\x89", 20)},
        {"accented", page("e\xCC\x81", 80)},
    };

    vorn::Window* standard = vorn::Window::create(app, tty, 0, 20, 20, false);
    if (!standard)
        return 1;
    app->windows.push_back(standard);
    probe::pump();
    for (const auto& p : pages) {
        feed(tty, p.text);
        const double paint = microsPerFrame([&] {
            InvalidateRect(standard->hwnd, nullptr, FALSE);
            UpdateWindow(standard->hwnd);
        });
        std::printf("standard repaint, %s: %.0f us\n", p.name, paint);
    }
    DestroyWindow(standard->hwnd);
    probe::pump();

    vorn::SkinWindow* skinned = vorn::SkinWindow::create(app, tty, 0, 20, 20, false);
    if (!skinned)
        return 1;
    app->windows.push_back(skinned);
    probe::pump();
    for (const auto& p : pages) {
        feed(tty, p.text);
        const double render = microsPerFrame([&] { skinned->drawTerminal(); });
        std::printf("skinned render, %s: %.0f us\n", p.name, render);
    }
    DestroyWindow(skinned->hwnd);
    probe::pump();
    return 0;
}
