#include "session/tty.h"

#include "platform/event.h"
#include "platform/pty.h"
#include "platform/wait.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace vorn {

namespace {

constexpr size_t kChunk = 256;                                 // smallest read
constexpr size_t kDrainLimit = 4096;                           // stop reading once this many bytes are pending
constexpr size_t kWriteLimit = 128;                            // bytes written to the shell per cycle
constexpr int kCycleMs = 10;                                   // longest wait of one cycle
constexpr auto kSizeInterval = std::chrono::milliseconds(100); // between two window-size changes

} // namespace

void Tty::readerLoop()
{
    using Clock = std::chrono::steady_clock;
    ByteQueue pending;
    // Bytes taken from writeQueue that the master did not accept yet: they go out first, so a
    // short write loses and reorders nothing.
    unsigned char outgoing[kWriteLimit];
    size_t outgoingSize = 0;
    unsigned sentColumns = 0, sentRows = 0;
    Clock::time_point sizeSentAt;
    bool sizeSent = false;
    bool wantWrite = false;

    for (;;) {
        // The wait ends early on output from the shell, on bytes queued for it, or on stop.
        WaitItem items[3];
        items[0].fd = stopEvent->descriptor();
        items[1].fd = masterFd;
        items[1].forWrite = wantWrite;
        items[2].fd = wakeEvent_->descriptor();
        int ready = waitForAny(items, 3, kCycleMs);
        if (ready < 0 || (items[0].ready && stopEvent->reset()))
            break;
        if (items[2].ready)
            wakeEvent_->reset();

        bool closed = false;
        while (pending.size() < kDrainLimit) {
            // As much as fits below the limit in one read, and never less than a chunk: one parse
            // still handles at most kDrainLimit - 1 + kChunk bytes.
            const size_t want = std::max(kChunk, kDrainLimit - pending.size());
            size_t got = 0;
            unsigned char* room = pending.reserveBack(want);
            PtyRead r = readPty(masterFd, room, want, got);
            pending.commit(got);
            if (r != PtyRead::Data) {
                closed = r == PtyRead::Closed;
                break;
            }
        }

        unsigned columns, rows;
        {
            LockGuard g(lock);
            if (!pending.empty()) {
                feedBytes(pending);
                Notifier* to = notifyWindow.load();
                if (to && notifyBits)
                    postBits(to, notifyBits);
            }
            size_t take = kWriteLimit - outgoingSize;
            if (take > writeQueue.size())
                take = writeQueue.size();
            if (take) {
                std::memcpy(outgoing + outgoingSize, writeQueue.data(), take);
                writeQueue.consume(take);
                outgoingSize += take;
            }
            wantWrite = outgoingSize > 0 || !writeQueue.empty();
            columns = currentScreen->pageW;
            rows = currentScreen->pageH;
        }
        if (closed)
            break;

        if (outgoingSize) {
            size_t done = writePty(masterFd, outgoing, outgoingSize);
            if (done) {
                std::memmove(outgoing, outgoing + done, outgoingSize - done);
                outgoingSize -= done;
            }
        }

        if (columns != sentColumns || rows != sentRows) {
            Clock::time_point now = Clock::now();
            if (!sizeSent || now - sizeSentAt >= kSizeInterval) {
                setPtySize(masterFd, rows, columns);
                sentColumns = columns;
                sentRows = rows;
                sizeSentAt = now;
                sizeSent = true;
            }
        }
    }

    Notifier* to = notifyWindow.load();
    if (to)
        to->post(kMsgEnded, 0, this);
}

} // namespace vorn
