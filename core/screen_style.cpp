// The pen and the cells' extended styles.

#include "core/colours.h"
#include "core/screen.h"

#include <cstddef>
#include <cstring>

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

size_t Screen::writeDirectColourChars(bool background, const DirectColourChar* chars, size_t count)
{
    if (wrapPending || insertMode || sel_topLine || curX + 1 >= pageW || curLine->cells.size() < pageW)
        return 0;
    count = std::min<size_t>(count, pageW - 1 - curX); // the last column may wrap
    // Each character's style is the pen's with its own colour in the one slot: the base, with
    // the same attribute bits for all of them.
    const uint32_t pen = uint32_t(curAttr) << 16 | uint32_t(curFg) << 8 | curBg;
    if (pen != directPen_) {
        directPenStyle_ = penStyle();
        directPen_ = pen;
    }
    Style style = directPenStyle_;
    CellColour& slot = background ? style.bg : style.fg;
    slot = kDirectColour;
    directStyles_.useBase(style, background);
    const uint16_t attr = uint16_t(penAttrFor(curAttr, style) | ATTR_EXT);
    // A cell as one word: its character, then attr and the style's index in fg and bg.
    static_assert(sizeof(Cell) == 8 && offsetof(Cell, attr) == 4 && offsetof(Cell, fg) == 6 && offsetof(Cell, bg) == 7,
                  "a cell is its code point and then its attribute word");
    const uint64_t attrWord = uint64_t(attr) << 32;
    Cell* const to = curLine->cells.data() + curX;
    DirectStyleCache::Finder finder = directStyles_.finder();
    uint32_t last = 0; // the index of the last one written
    size_t i = 0;
    for (; i < count; ++i) {
        uint32_t index = finder.find(chars[i].colour);
        if (index == DirectStyleCache::kUnknown) {
            index = internDirectStyle(style, slot, chars[i].colour);
            if (index == StyleTable::kNone)
                break;
            finder = directStyles_.finder();
        }
        const uint64_t word = chars[i].ch | attrWord | uint64_t(index >> 8) << 48 | uint64_t(index & 0xFF) << 56;
        std::memcpy(to + i, &word, sizeof word);
        last = index;
    }
    if (i) {
        slot = chars[i - 1].colour;
        curAttr = attr;
        curFg = uint8_t(last >> 8);
        curBg = uint8_t(last);
        directPenStyle_ = style;
        directPen_ = uint32_t(attr) << 16 | last;
        curX += uint32_t(i);
        markRow(curY);
    }
    if (i < count) {
        // The table cannot take the style even after compaction: the nearest plain one, as
        // setPenDirectColour gives it.
        slot = chars[i].colour;
        directPen_ = UINT32_MAX;
        setPenDegraded(penAttrFor(curAttr, style), style);
        curLine->cells[curX] = Cell{chars[i].ch, curAttr, curFg, curBg};
        ++curX;
        markRow(curY);
        ++i;
    }
    return i;
}

uint32_t Screen::internDirectStyle(Style& style, CellColour& slot, CellColour colour)
{
    slot = colour;
    // May compact the table, renumbering the pen and the cells stored so far.
    const uint32_t index = internStyle(style);
    if (index != StyleTable::kNone)
        directStyles_.remember(colour, index);
    return index;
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
    directStyles_.forget();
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
