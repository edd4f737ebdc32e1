// Shell output interleaved with what the window does meanwhile: selections started, extended and
// copied (from pointer cells inside and outside the page), resizes, view moves, the damage taken
// as a repaint takes it, the write queue consumed as the reader thread consumes it, Find Next and
// the prompt commands (the prompt marks come with the output). The screen invariants hold after
// every step; the damage names only page rows; the queue gives up exactly the bytes asked for,
// front first, and its reply count never exceeds what it holds.
//
// Input: byte 0 the encodings and the scrollback, bytes 1 and 2 the page size; then items of one
// operation byte and either a length and that many output bytes or four argument bytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/decoding.h"
#include "core/parser.h"
#include "core/cluster.h"
#include "core/screen_check.h"
#include "core/screen_marks.h"
#include "core/screen_search.h"
#include "core/terminal.h"

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    vorn::Terminal t;
    t.inputEncodings = uint8_t(data[0] & 7);
    t.cjkWidth = data[0] & 0x08;
    t.primaryScreen.saveLines = (data[0] >> 4) * 3;
    t.primaryScreen.applySaveLines();
    t.resizeScreens(1 + data[1] % 60, 1 + data[2] % 24);

    vorn::ByteQueue raw;
    std::vector<uint8_t> rows;
    std::u16string text;
    uint32_t clickUnit = 0;
    for (size_t at = 3; at < size;) {
        const uint8_t op = data[at++];
        if (op < 0x80) { // shell output: op bytes of it
            size_t n = op;
            if (n > size - at)
                n = size - at;
            raw.append(data + at, n);
            at += n;
            t.feedBytes(raw);
        } else {
            uint8_t a[4] = {0, 0, 0, 0};
            for (int k = 0; k < 4 && at < size; ++k)
                a[k] = data[at++];
            vorn::Screen& s = *t.currentScreen;
            // Cells from about two pages before the page to two after it.
            const int32_t x = static_cast<int32_t>(a[0] % (3 * s.pageW + 8)) - int32_t(s.pageW) - 4;
            const int32_t y = static_cast<int32_t>(a[1] % (5 * s.pageH + 8)) - 2 * int32_t(s.pageH) - 4;
            switch (op % 11) {
            case 0:
                s.selectStart(x, y);
                clickUnit = a[2] % 3;
                s.selectExtend(x, y, clickUnit);
                break;
            case 1:
            case 2:
                s.selectExtend(x, y, clickUnit);
                break;
            case 3:
                s.selectionText(text);
                // A cell gives at most a cluster of astral characters; a row adds a line break.
                check(text.size() <= size_t(s.nbLines()) * (size_t(s.pageW) * 2 * vorn::kMaxClusterLength + 2));
                break;
            case 4:
                t.resizeScreens(a[0] % 80, a[1] % 30);
                break;
            case 5: {
                const bool any = s.takeDamage(rows);
                check(rows.size() == s.pageH);
                bool marked = false;
                for (uint8_t r : rows)
                    marked |= r != 0;
                check(marked == any);
                // Nothing changed since: the next repaint has nothing to do.
                check(!s.takeDamage(rows));
                break;
            }
            case 6: {
                const size_t before = t.writeQueue.size();
                size_t take = a[0] | a[1] << 8;
                if (take > before)
                    take = before;
                std::vector<uint8_t> rest(t.writeQueue.data() + take, t.writeQueue.data() + before);
                t.writeQueue.consume(take);
                check(t.writeQueue.size() == before - take);
                check(std::equal(rest.begin(), rest.end(), t.writeQueue.data()));
                break;
            }
            case 7:
                s.setViewTop(static_cast<int64_t>(a[2] | a[3] << 8) - 300);
                break;
            case 8: { // Find Next: one to four characters, letters or the input's own
                char16_t find[4];
                const size_t n = 1 + a[0] % 4;
                for (size_t k = 0; k < n; ++k)
                    find[k] = a[1] & 1 ? char16_t(u'a' + a[(k + 1) % 4] % 26) : char16_t(a[(k + 1) % 4] | a[1] << 8);
                vorn::SearchRequest request;
                request.text = std::u16string_view(find, n);
                request.matchCase = a[1] & 2;
                request.up = a[1] & 4;
                vorn::findNext(s, request);
                break;
            }
            case 9: // the prompt commands
                if (a[0] & 1)
                    vorn::viewPreviousPrompt(s);
                else
                    vorn::viewNextPrompt(s);
                break;
            case 10:
                vorn::selectOutput(s);
                break;
            }
        }
        if (t.notifyBits & vorn::NOTIFY_CLIPBOARD)
            t.clipboardText.clear();
        check(t.writeQueue.replyBytes() <= t.writeQueue.size());
        check(t.decodedQueue.size() <= vorn::kMaxPendingItem);
        check(t.currentScreen == (t.modes & vorn::MODE_ALTERNATE ? &t.alternateScreen : &t.primaryScreen));
        check(vorn::checkScreen(t.primaryScreen));
        check(vorn::checkScreen(t.alternateScreen));
    }
    return 0;
}
