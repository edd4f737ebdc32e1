/*
 * Records what a session posts and reads its screen back as text, so that tests can wait for an
 * outcome instead of sleeping for a fixed time. Posted messages go into one list guarded by
 * mutex_, and each arrival wakes waitEnded, which searches the whole list and so also finds an end
 * posted before the wait began.
 */
#include "session/support/session.h"

#include "core/decoding.h"
#include "core/utf8.h"

#include <chrono>
#include <thread>

namespace vorn {

bool RecordingNotifier::post(uint32_t message, uintptr_t, const void* session)
{
    // Acknowledging at once lets the session post its next redraw; without this, later changes
    // would post none.
    if (message == kMsgRedraw && handleRedraws_)
        static_cast<Tty*>(const_cast<void*>(session))->redrawHandled();
    std::lock_guard<std::mutex> g(mutex_);
    messages_.push_back(message);
    cv_.notify_all();
    return true;
}

std::vector<uint32_t> RecordingNotifier::messages()
{
    std::lock_guard<std::mutex> g(mutex_);
    return messages_;
}

bool RecordingNotifier::waitEnded(int seconds)
{
    std::unique_lock<std::mutex> g(mutex_);
    return cv_.wait_for(g, std::chrono::seconds(seconds), [this] {
        for (uint32_t m : messages_)
            if (m == kMsgEnded)
                return true;
        return false;
    });
}

void configureSession(Tty& tty, unsigned columns, unsigned rows)
{
    LockGuard g(tty.lock);
    tty.primaryScreen.saveLines = 1000;
    tty.primaryScreen.applySaveLines();
    tty.outputEncoding = ENC_UTF8;
    tty.inputEncodings = ENC_UTF8;
    tty.useBell = false;
    tty.resizeScreens(columns, rows);
}

namespace {

std::string rowText(const Screen& s, unsigned y)
{
    std::string out;
    const Line* line = s.pageLine(y);
    if (!line)
        return out;
    // A wide character fills two cells; skipping the right one writes it once.
    for (const Cell& c : line->cells)
        if (!(c.attr & ATTR_WIDE_RIGHT))
            appendUtf8(out, c.ch);
    // "ab  " gives end = 1 and keeps 2 bytes; a blank row becomes empty.
    size_t end = out.find_last_not_of(' ');
    out.resize(end == std::string::npos ? 0 : end + 1);
    return out;
}

} // namespace

std::string pageRow(Tty& tty, unsigned y)
{
    LockGuard g(tty.lock);
    return rowText(*tty.currentScreen, y);
}

std::string pageText(Tty& tty)
{
    LockGuard g(tty.lock);
    std::string out;
    for (unsigned y = 0; y < tty.currentScreen->pageH; ++y) {
        if (y)
            out += "\n";
        out += rowText(*tty.currentScreen, y);
    }
    return out;
}

bool eventually(const std::function<bool()>& condition, int seconds)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // The condition is tested before the deadline, so it runs at least once.
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

} // namespace vorn
