// The pen and the cells' extended styles.

#include "core/colours.h"
#include "core/screen.h"

namespace vorn {

namespace {

constexpr uint16_t kStyleBits = ATTR_FG | ATTR_BG | ATTR_UNDERLINE | ATTR_EXT;

// A failed intern compacts the table only again after this many more, so that a table full of
// styles in use is not scanned for every new one.
constexpr uint32_t kCompactEvery = StyleTable::kCapacity / 4;

CellColour nearestPlain(CellColour c)
{
    if (!isDirectColour(c))
        return c;
    return indexedColour(nearestPaletteIndex(uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)));
}

} // namespace

void Screen::setPen(uint16_t attr, const Style& style)
{
    attr = penAttrFor(attr, style);
    if (!isPlainStyle(style)) {
        uint32_t index = internStyle(style);
        if (index != StyleTable::kNone) {
            curAttr = uint16_t(attr | ATTR_EXT);
            curFg = uint8_t(index >> 8);
            curBg = uint8_t(index);
            return;
        }
        setPenDegraded(attr, style);
        return;
    }
    if (curAttr & ATTR_EXT)
        curFg = curBg = 0; // they held a style's index
    curAttr = attr;
    // A colour the pen does not use keeps its old index, as SGR 39 and 49 leave them.
    if (isIndexedColour(style.fg))
        curFg = colourIndex(style.fg);
    if (isIndexedColour(style.bg))
        curBg = colourIndex(style.bg);
}

void Screen::setPenDegraded(uint16_t attr, const Style& style)
{
    Style plain;
    plain.fg = nearestPlain(style.fg);
    plain.bg = nearestPlain(style.bg);
    plain.underline = style.underline == Underline::none ? Underline::none : Underline::single;
    setPen(attr, plain);
}

Screen::DirectRun Screen::beginDirectRun(bool background)
{
    // Each character's style is the pen's with its own colour in the one slot: the base, with
    // the same attribute bits for all of them.
    DirectRun run{rememberedPenStyle(), background, 0, 0};
    run.slot() = kDirectColour;
    directBase_.use(run.style, background);
    run.base = directBase_.id();
    run.attrWord = uint64_t(penAttrFor(curAttr, run.style) | ATTR_EXT) << 32;
    return run;
}

uint32_t Screen::internDirectStyle(DirectRun& run, CellColour colour, DirectStyleMemo& memo)
{
    run.slot() = colour;
    // May compact the table, renumbering the pen and the cells stored so far.
    const uint32_t index = internStyle(run.style);
    if (index == StyleTable::kNone)
        return kNoStyleBits;
    // A compaction renewed the base: the memos made before it no longer hold.
    run.base = directBase_.id();
    memo = DirectStyleMemo{run.base, cellStyleBits(index)};
    return memo.styleBits;
}

void Screen::endDirectRun(size_t written)
{
    // The last cell's index, as a compaction within the run may have renumbered it.
    const Cell& last = curLine->cells[curX + written - 1];
    curAttr = last.attr;
    curFg = last.fg;
    curBg = last.bg;
    directPenStyle_ = styleOf(last);
    directPen_ = penWord();
    curX += uint32_t(written);
    markRow(curY);
}

void Screen::writeDegradedDirect(DirectRun& run, CellColour colour, char16_t ch)
{
    // As setPenDirectColour gives it: the nearest plain style.
    run.slot() = colour;
    directPen_ = UINT32_MAX;
    setPenDegraded(penAttrFor(curAttr, run.style), run.style);
    curLine->cells[curX] = Cell{ch, curAttr, curFg, curBg};
    ++curX;
    markRow(curY);
}

void Screen::setPenLink(uint32_t link)
{
    Style s = penStyle();
    if (s.link == link)
        return;
    s.link = link;
    setPen(curAttr, s);
}

uint32_t Screen::internRefused(const Style& style)
{
    uint32_t index = StyleTable::kNone;
    if (internFailures_++ % kCompactEvery == 0) {
        compactStyles();
        index = styles.intern(style);
    }
    return index;
}

void Screen::compactStyles()
{
    std::vector<uint8_t> used(styles.size(), 0);
    auto mark = [&](const Cell& c) {
        if (c.attr & ATTR_EXT) {
            uint32_t i = uint32_t(c.fg) << 8 | c.bg;
            if (i < used.size())
                used[i] = 1;
        }
    };
    for (const Line* line = lines.first; line; line = line->next)
        for (const Cell& c : line->cells)
            mark(c);
    mark(Cell{0, curAttr, curFg, curBg});
    std::vector<uint32_t> remap;
    styles.compact(used, remap);
    directPen_ = UINT32_MAX;
    directBase_.forget();
    auto renumber = [&](Cell& c) {
        if (!(c.attr & ATTR_EXT))
            return;
        uint32_t i = uint32_t(c.fg) << 8 | c.bg;
        uint32_t to = i < remap.size() ? remap[i] : StyleTable::kNone;
        if (to == StyleTable::kNone) { // cannot happen: every cell's style was kept
            c.attr = uint16_t(c.attr & ~kStyleBits);
            c.fg = c.bg = 0;
            return;
        }
        c.fg = uint8_t(to >> 8);
        c.bg = uint8_t(to);
    };
    for (Line* line = lines.first; line; line = line->next)
        for (Cell& c : line->cells)
            renumber(c);
    Cell pen{0, curAttr, curFg, curBg};
    renumber(pen);
    curAttr = pen.attr;
    curFg = pen.fg;
    curBg = pen.bg;
    markAll();
}

} // namespace vorn
