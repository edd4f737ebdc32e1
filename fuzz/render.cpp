// Arbitrary screen contents, cursor, selection and view through the run builder; every run it
// hands over must lie on the grid it was given. The runs are also recorded for a band of rows and
// replayed: the replay hands over exactly the runs of the band, with the same text. The flags come
// from a terminal's modes and cursor shape, and the palette's nearest entry is checked against
// every entry for colours taken from the input.
//
// Input: bytes 0 and 1 choose the page size and the scrollback, byte 2 the line space and the
// flags; then commands of three bytes each (an opcode and two operands) that change the screen.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/colours.h"
#include "core/render.h"
#include "core/screen.h"
#include "core/terminal.h"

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
        // Underlines and strike-through stay within the run and the glyph's height.
        decorations_.clear();
        runDecorations(run, kCellHeight, decorations_);
        for (const DecorationRect& d : decorations_) {
            check(d.left >= run.x && d.right <= run.right && d.left < d.right);
            check(d.top >= run.top && d.bottom <= run.top + static_cast<int32_t>(kCellHeight) && d.top < d.bottom);
        }
        lastRight_ = run.right;
        lastRow_ = run.row;
    }

private:
    const Screen& screen_;
    int32_t lineSpace_;
    int32_t lastRight_ = INT32_MIN;
    uint32_t lastRow_ = UINT32_MAX;
    std::vector<DecorationRect> decorations_;
};

// Keeps what it is handed, to compare a replay with the runs built.
class KeepingSink final : public RunSink {
public:
    struct Kept {
        Run run;
        std::u16string text;
        std::vector<int32_t> advances;
    };
    void drawRun(const Run& run) override
    {
        kept.push_back(Kept{run, std::u16string(run.text, run.count),
                            std::vector<int32_t>(run.advances, run.advances + run.count)});
    }
    std::vector<Kept> kept;
};

bool sameRun(const KeepingSink::Kept& a, const KeepingSink::Kept& b)
{
    return a.run.row == b.run.row && a.run.x == b.run.x && a.run.top == b.run.top && a.run.right == b.run.right
           && a.run.bottom == b.run.bottom && a.run.key == b.run.key && a.run.count == b.run.count
           && a.run.cursorMark == b.run.cursorMark && a.text == b.text && a.advances == b.advances;
}

uint32_t distance(Colour c, uint8_t r, uint8_t g, uint8_t b)
{
    auto sq = [](int32_t d) { return uint32_t(d * d); };
    return sq(int32_t(c & 0xFF) - r) + sq(int32_t(c >> 8 & 0xFF) - g) + sq(int32_t(c >> 16 & 0xFF) - b);
}

void checkNearest(const ColourSet& colours, uint8_t r, uint8_t g, uint8_t b)
{
    const uint8_t best = nearestPaletteIndex(r, g, b);
    check(best >= 16);
    const uint32_t bestDistance = distance(colours.palette[best], r, g, b);
    for (uint32_t i = 16; i < 256; ++i) {
        const uint32_t d = distance(colours.palette[i], r, g, b);
        check(d > bestDistance || (d == bestDistance && i >= best));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    Terminal terminal;
    Screen& screen = terminal.primaryScreen;
    screen.saveLines = data[1] % 16;
    screen.applySaveLines();
    screen.resize(1 + data[0] % 24, 1 + (data[0] / 24) % 10);
    const int32_t lineSpace = static_cast<int32_t>(data[2] % 8) - 2;
    // Bits 5 and 6: cursor shape; bit 7: reverse video; bit 3: cursor hidden; bit 4: IME open.
    terminal.cursorShape = static_cast<CursorShape>((data[2] >> 5 & 3) % 3);
    if (data[2] & 0x80)
        terminal.modes |= MODE_REVERSE_VIDEO;
    if (data[2] & 0x08)
        terminal.modes &= ~MODE_CURSOR_VISIBLE;
    const uint32_t flags = renderFlags(terminal, data[2] & 0x10);
    check(((flags & RENDER_CURSOR_UNDERLINE) != 0) + ((flags & RENDER_CURSOR_BAR) != 0) <= 1);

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
            if (b & 0x80) {
                // An extended pen: direct or indexed colours, an underline's shape and colour,
                // italic, dim, strike-through.
                Style style;
                style.fg = (b & 1) ? directColour(a, b, uint8_t(a ^ b)) : indexedColour(a);
                style.bg = (b & 2) ? directColour(b, a, 7) : kDefaultColour;
                style.underline = Underline(b % 6);
                style.underlineColour = (b & 4) ? directColour(255, 0, a) : kDefaultColour;
                screen.setPen(uint16_t((b & 0x08 ? ATTR_ITALIC : 0) | (b & 0x10 ? ATTR_DIM : 0)
                                       | (b & 0x20 ? ATTR_STRIKE : 0) | (b & 0x40 ? ATTR_BOLD | ATTR_REVERSE : 0)),
                              style);
                screen.writeChar(u'c', screen.curAttr);
                break;
            }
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
    const RunGeometry geometry{kCellWidth, kCellHeight, lineSpace};
    CheckingSink sink(screen, lineSpace);
    buildRuns(screen, geometry, colours, flags, sink);

    // A band of rows from the first two bytes, recorded and replayed.
    const int32_t pitch = int32_t(kCellHeight) + lineSpace;
    const int32_t top = (int32_t(data[0] % 16) - 2) * pitch + int32_t(data[1] % 7) - 3;
    const int32_t bottom = top + int32_t(data[1] % 12) * pitch;
    KeepingSink all;
    buildRuns(screen, geometry, colours, flags, all);
    RunRecord record;
    record.limitRows(INT32_MIN + 1, INT32_MAX); // cleared below: the limit must not last
    record.clear();
    record.limitRows(top, bottom);
    buildRuns(screen, geometry, colours, flags, record);
    KeepingSink replayed;
    record.replay(replayed);
    check(replayed.kept.size() == record.size());
    size_t at = 0;
    for (const KeepingSink::Kept& k : all.kept) {
        if (k.run.bottom <= top || k.run.top >= bottom)
            continue;
        check(at < replayed.kept.size() && sameRun(k, replayed.kept[at]));
        ++at;
    }
    check(at == replayed.kept.size());

    for (size_t i = 3; i + 3 <= size && i < 3 + 3 * 16; i += 3)
        checkNearest(colours, data[i], data[i + 1], data[i + 2]);
    return 0;
}
