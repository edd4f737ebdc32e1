// Arbitrary screen contents, cursor, selection and view through the run builder; every run it
// hands over must lie on the grid it was given.
//
// Input: bytes 0 and 1 choose the page size and the scrollback, byte 2 the line space and the
// flags; then commands of three bytes each (an opcode and two operands) that change the screen.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/colours.h"
#include "core/render.h"
#include "core/screen.h"

namespace {

using namespace vorn;

constexpr uint32_t kCellWidth = 8;
constexpr uint32_t kCellHeight = 16;

void check(bool ok)
{
    if (!ok)
        std::abort();
}

class CheckingSink final : public RunSink {
public:
    CheckingSink(const Screen& screen, int32_t lineSpace) : screen_(screen), lineSpace_(lineSpace) {}

    void drawRun(const Run& run) override
    {
        check(run.row < screen_.pageH);
        check(run.count >= 1 && run.count <= screen_.pageW);
        int64_t sum = 0;
        for (uint32_t i = 0; i < run.count; ++i) {
            check(run.advances[i] >= static_cast<int32_t>(kCellWidth));
            sum += run.advances[i];
            check(run.text[i] >= 0x20);
        }
        check(run.right - run.x == sum);
        check(run.x >= -static_cast<int32_t>(kCellWidth));
        // No column takes more than two cells: a left half whose right half was overwritten still
        // draws two cells wide and pushes the rest of its row along.
        check(run.right <= static_cast<int32_t>(2 * screen_.pageW * kCellWidth));
        check(run.bottom - run.top == static_cast<int32_t>(kCellHeight) + lineSpace_);
        check(run.x >= lastRight_ || run.row != lastRow_); // runs of a row do not overlap
        lastRight_ = run.right;
        lastRow_ = run.row;
    }

private:
    const Screen& screen_;
    int32_t lineSpace_;
    int32_t lastRight_ = INT32_MIN;
    uint32_t lastRow_ = UINT32_MAX;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    Screen screen;
    screen.saveLines = data[1] % 16;
    screen.applySaveLines();
    screen.resize(1 + data[0] % 24, 1 + (data[0] / 24) % 10);
    const int32_t lineSpace = static_cast<int32_t>(data[2] % 8) - 2;
    const uint32_t flags = data[2] >> 5;

    for (size_t i = 3; i + 3 <= size; i += 3) {
        const uint8_t op = data[i] % 10, a = data[i + 1], b = data[i + 2];
        switch (op) {
        case 0:
        case 1:
            screen.writeChar(static_cast<uint16_t>(a | (b & 0x3F) << 8), 0);
            break;
        case 2:
            screen.writeChar(static_cast<uint16_t>(0x3000 + a), ATTR_WIDE | (b & 0x3F));
            screen.writeChar(static_cast<uint16_t>(0x3000 + a), ATTR_WIDE_RIGHT | (b & 0x3F));
            break;
        case 3:
            screen.curFg = a;
            screen.curBg = b;
            screen.writeChar(u'c', ATTR_FG | ATTR_BG | (b & 0x0F));
            break;
        case 4:
            screen.index();
            break;
        case 5:
            screen.setCol(a);
            screen.setRow(b);
            break;
        case 6:
            screen.resize(1 + a % 24, 1 + b % 10);
            break;
        case 7:
            screen.selectStart(a % 30, b % 12);
            break;
        case 8:
            screen.selectExtend(a % 30, b % 12, b % 3);
            break;
        case 9: {
            uint32_t maxTop = screen.nbLines() - screen.pageH;
            screen.pageTop = maxTop ? a % (maxTop + 1) : 0;
            break;
        }
        }
    }

    ColourSet colours;
    buildPalette(colours);
    CheckingSink sink(screen, lineSpace);
    buildRuns(screen, RunGeometry{kCellWidth, kCellHeight, lineSpace}, colours, flags, sink);
    return 0;
}
