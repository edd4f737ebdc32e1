// Arbitrary sequences of screen operations, with arbitrary arguments, on one Screen: every
// operation must keep the invariants, including the resize, selection and copy operations that
// no shell output reaches.
//
// Input: byte 0 the scrollback limit, then items of one operation byte and four argument bytes.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/screen.h"
#include "core/cluster.h"
#include "core/screen_check.h"

namespace {

using vorn::Screen;

void check(bool ok)
{
    if (!ok)
        std::abort();
}

// Sizes kept small enough that a run stays fast, with 0 and the extremes still reachable.
uint32_t size(uint8_t b)
{
    if (b == 0xFF)
        return UINT32_MAX;
    return b % 100;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t n)
{
    if (n < 1)
        return 0;
    Screen s;
    s.saveLines = data[0] % 64;
    s.applySaveLines();
    s.resize(20, 8);
    std::u16string text;
    for (size_t i = 1; i + 5 <= n; i += 5) {
        uint8_t op = data[i];
        int32_t arg;
        std::memcpy(&arg, data + i + 1, 4);
        uint32_t u = static_cast<uint32_t>(arg);
        // Small values most of the time, so that the edges of a small page are met.
        int32_t small = static_cast<int8_t>(data[i + 1]);
        uint32_t pick = (data[i + 2] & 0x80) ? u : static_cast<uint32_t>(small);
        switch (op % 29) {
        case 0:
        case 1:
        case 2:
            s.writeChar(static_cast<uint16_t>(u), static_cast<uint16_t>(data[i + 3]));
            break;
        case 3:
            s.setCol(pick);
            break;
        case 4:
            s.moveCol(small);
            break;
        case 5:
            s.setRow(pick);
            break;
        case 6:
            s.moveRow(small);
            break;
        case 7:
            s.tab((data[i + 2] & 0x80) ? arg : small);
            break;
        case 8:
            s.saveCursor();
            break;
        case 9:
            s.restoreCursor();
            break;
        case 10:
            s.index();
            break;
        case 11:
            s.reverseIndex();
            break;
        case 12:
            s.scrollRegion((data[i + 2] & 0x80) ? arg : small);
            break;
        case 13:
            s.insertLines(pick);
            break;
        case 14:
            s.deleteLines(pick);
            break;
        case 15:
            s.insertChars(pick);
            break;
        case 16:
            s.deleteChars(pick);
            break;
        case 17:
            s.eraseChars(pick);
            break;
        case 18:
            s.eraseLine(data[i + 1] % 4);
            break;
        case 19:
            s.eraseDisplay(data[i + 1] % 4);
            break;
        case 20:
            s.setRegion(data[i + 1] % 16, (data[i + 2] & 0x80) ? u : data[i + 3] % 16);
            break;
        case 21:
            s.resize(size(data[i + 1]) % 60, size(data[i + 2]) % 40);
            break;
        case 22:
            s.resetScreen(data[i + 1] & 1);
            break;
        case 23:
            s.selectStart(small, static_cast<int8_t>(data[i + 2]));
            break;
        case 24:
            s.selectExtend(small, static_cast<int8_t>(data[i + 2]), data[i + 3] % 4);
            break;
        case 25:
            s.selectionText(text);
            // A cell gives at most a cluster of astral characters; a row adds a line break.
            check(text.size() <= size_t(s.nbLines()) * (size_t(s.pageW) * 2 * vorn::kMaxClusterLength + 2));
            break;
        case 26:
            s.pageTop = u % (s.nbLines() - s.pageH + 1);
            break;
        case 27: // any code point, astral ones and zero-width marks included
            s.writePrintable(u % 0x110000, data[i + 3] & 1);
            break;
        case 28: // a base and a run of marks, which join it as one cluster
            s.writePrintable(0x20 + (u & 0x3FF), false);
            for (int k = 0; k < (data[i + 3] & 7); ++k)
                s.writePrintable(0x300 + ((u >> (k + 10)) & 0x6F), false);
            break;
        }
        check(vorn::checkScreen(s));
        if (op == 0xFE) {
            std::FILE* sink = std::fopen("/dev/null", "w");
            if (sink) {
                s.dumpScreen(sink);
                std::fclose(sink);
            }
        }
    }
    return 0;
}
