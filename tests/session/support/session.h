#pragma once
// Running real sessions in tests: a notifier that records what the reader thread posts, and
// waits with generous deadlines (a slow machine only makes the tests slower, never wrong).

#include "session/tty.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace vorn {

class RecordingNotifier : public Notifier {
public:
    // When false, redraws are left unhandled, as a busy receiver would.
    explicit RecordingNotifier(bool handleRedraws = true) : handleRedraws_(handleRedraws) {}
    bool post(uint32_t message, uintptr_t wParam, const void* session) override;

    std::vector<uint32_t> messages();
    // True once kMsgEnded arrived within the deadline.
    bool waitEnded(int seconds = 30);

private:
    bool handleRedraws_;
    std::mutex mutex_;
    std::condition_variable cv_;
    std::vector<uint32_t> messages_;
};

// A session configured as a new one is (80 x 24 unless told), with UTF-8 both ways.
void configureSession(Tty& tty, unsigned columns = 80, unsigned rows = 24);

// Row y of the current page as UTF-8, trailing blanks removed. Takes the lock.
std::string pageRow(Tty& tty, unsigned y);
// The whole page, rows joined by "\n". Takes the lock.
std::string pageText(Tty& tty);

// Polls condition (every 10 ms) until it holds or the deadline passes.
bool eventually(const std::function<bool()>& condition, int seconds = 30);

} // namespace vorn
