// Writing a character and moving the cursor.

#include <algorithm>

#include "core/decoding.h"
#include "core/screen.h"
#include "core/width.h"

namespace vorn {

namespace {

// |n| of a signed count, without overflow for the most negative value.
uint32_t magnitude(int32_t n) { return n < 0 ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n); }

// The position reached by a relative move of n from pos on an axis of size cells.
uint32_t moveWithin(uint32_t pos, int32_t n, uint32_t size)
{
    uint32_t steps = magnitude(n);
    if (n > 0)
        return static_cast<uint32_t>(std::min<uint64_t>(uint64_t(pos) + steps, size - 1));
    return steps > pos ? 0 : pos - steps;
}

// Steps from a Line along the list; the page rows are all there, so the walk stays within it.
Line* stepFrom(Line* line, uint32_t from, uint32_t to)
{
    for (; from < to && line; ++from)
        line = line->next;
    for (; from > to && line; --from)
        line = line->prev;
    return line;
}

} // namespace

void Screen::writeChar(uint32_t ch, uint16_t attr)
{
    if (wrapPending) {
        index();
        curX = 0;
    }
    if (insertMode)
        insertChars(1);
    if (curX >= curLine->cells.size())
        fitLine(curLine, pageW);
    markRow(curY);
    curLine->cells[curX] = Cell{ch, attr, curFg, curBg};
    if (!insertMode && sel_topLine)
        touchSelection(curLine, curX, curX);
    if (curX + 1 < pageW) {
        ++curX;
    } else {
        curX = pageW - 1;
        wrapPending = true;
    }
}

void Screen::writePrintable(uint32_t ch, bool cjkWidth)
{
    switch (charWidth(ch, cjkWidth)) {
    case 0:
        joinMark(ch);
        break;
    case 2:
        writeChar(ch, uint16_t(curAttr | ATTR_WIDE));
        writeChar(ch, uint16_t(curAttr | ATTR_WIDE_RIGHT));
        break;
    default:
        writeChar(ch, curAttr);
        break;
    }
}

namespace {

// The character at text[pos] and how many code units it takes: a surrogate pair is one
// character; a surrogate without its partner, which no decoder produces, shows as U+FFFD.
inline uint32_t charAt(const char16_t* text, size_t pos, size_t n, size_t& units)
{
    const uint32_t c = text[pos];
    units = 1;
    if ((c & 0xF800) != 0xD800)
        return c;
    if (c < 0xDC00 && pos + 1 < n && (text[pos + 1] & 0xFC00) == 0xDC00) {
        units = 2;
        return 0x10000 + ((c - 0xD800) << 10) + (text[pos + 1] - 0xDC00u);
    }
    return 0xFFFD;
}

} // namespace

size_t Screen::writeMixedRun(const char16_t* text, size_t n, bool cjkWidth)
{
    size_t pos = 0;
    size_t units;
    while (pos < n && text[pos] >= 0x20) {
        // With no wrap pending, no insert mode, no selection to touch and a Line as wide as the
        // page, all writeChar would do is store the cell and advance: that is done here directly.
        if (wrapPending || insertMode || sel_topLine || curLine->cells.size() < pageW) {
            const uint32_t c = charAt(text, pos, n, units);
            pos += units;
            writePrintable(c, cjkWidth);
            continue;
        }
        markRow(curY);
        const Cell pen{0, curAttr, curFg, curBg};
        Cell* cells = curLine->cells.data();
        const uint32_t last = pageW - 1;
        uint32_t x = curX;
        bool joins = false; // stopped at a character of width 0
        const uint8_t* const plane = planeWidths[cjkWidth].packed;
        for (; pos < n; pos += units) {
            units = 1;
            uint32_t c = text[pos];
            if (c < 0x20)
                break;
            unsigned width;
            if (c < 0x7F)
                width = 1;
            else if ((c & 0xF800) != 0xD800)
                width = (plane[c >> 2] >> ((c & 3) * 2)) & 3u;
            else
                width = charWidth(c = charAt(text, pos, n, units), cjkWidth);
            if (width == 2) {
                if (x == last)
                    break; // the halves go to two lines: writeChar's business
                cells[x] = Cell{c, uint16_t(pen.attr | ATTR_WIDE), pen.fg, pen.bg};
                cells[x + 1] = Cell{c, uint16_t(pen.attr | ATTR_WIDE_RIGHT), pen.fg, pen.bg};
                if (x + 1 == last) {
                    x = last;
                    wrapPending = true;
                    pos += units;
                    break;
                }
                x += 2;
            } else if (width == 1) {
                cells[x] = Cell{c, pen.attr, pen.fg, pen.bg};
                if (x == last) {
                    wrapPending = true;
                    pos += units;
                    break;
                }
                ++x;
            } else if (x > 0) {
                // Joined to the cell before, as joinMark does; a compaction renumbers cells in place.
                uint32_t at = x - 1;
                if ((cells[at].attr & ATTR_WIDE_RIGHT) && at > 0 && (cells[at - 1].attr & ATTR_WIDE))
                    --at;
                const uint32_t old = cells[at].ch;
                const uint32_t joined = withJoined(old, c);
                if (joined != old) {
                    cells[at].ch = joined;
                    if ((cells[at].attr & ATTR_WIDE) && at + 1 <= last && (cells[at + 1].attr & ATTR_WIDE_RIGHT))
                        cells[at + 1].ch = joined;
                }
            } else {
                joins = true; // column 0: joinMark drops it
                break;
            }
        }
        curX = x;
        // A character of width 0, or a double-width one in the last column.
        if (pos < n && text[pos] >= 0x20 && (joins || !wrapPending)) {
            const uint32_t c = charAt(text, pos, n, units);
            pos += units;
            writePrintable(c, cjkWidth);
        }
    }
    return pos;
}

void Screen::setCol(uint32_t x)
{
    curX = std::min(x, pageW - 1);
    wrapPending = false;
}

void Screen::moveCol(int32_t n)
{
    if (n == 0)
        return;
    curX = moveWithin(curX, n, pageW);
    wrapPending = false;
}

void Screen::setRow(uint32_t y)
{
    uint32_t row = std::min(y, pageH - 1);
    curLine = stepFrom(curLine, curY, row);
    curY = row;
    wrapPending = false;
}

void Screen::moveRow(int32_t n)
{
    if (n == 0)
        return;
    uint32_t row = moveWithin(curY, n, pageH);
    curLine = stepFrom(curLine, curY, row);
    curY = row;
    wrapPending = false;
}

void Screen::tab(int32_t n)
{
    if (n == 0)
        return;
    int64_t target;
    if (n > 0) {
        target = int64_t(curX - curX % 8) + 8 * int64_t(n);
    } else {
        int64_t stopAtOrRight = (int64_t(curX) + 7) / 8 * 8;
        target = stopAtOrRight - 8 * int64_t(magnitude(n));
    }
    curX = static_cast<uint32_t>(std::clamp<int64_t>(target, 0, int64_t(pageW) - 1));
    wrapPending = false;
}

void Screen::saveCursor()
{
    savedX = curX;
    savedY = curY;
}

void Screen::restoreCursor()
{
    uint32_t row = std::min(savedY, pageH - 1);
    curX = std::min(savedX, pageW - 1);
    curLine = stepFrom(curLine, curY, row);
    curY = row;
}

} // namespace vorn
