// Character editing on the cursor's Line, erasing, and this Screen's part of the terminal reset.

#include <algorithm>

#include "core/screen.h"
#include "core/screen_marks.h"

namespace vorn {

namespace {

// Blanks from up to but not including to. The Line must already hold that many cells, which is why
// callers run fitLine first.
void fillBlank(Line* line, uint32_t from, uint32_t to)
{
    std::fill(line->cells.begin() + from, line->cells.begin() + to, kBlankCell);
}

} // namespace

void Screen::insertChars(uint32_t a)
{
    // Zero counts as one, and the count stops at the right edge: at column 78 of 80, a request for
    // 5 becomes 2.
    uint32_t c = std::min(a == 0 ? 1 : a, pageW - curX);
    fitLine(curLine, pageW);
    auto cells = curLine->cells.begin();
    // Copied from the right end because source and target overlap. With 10 cells, curX 2 and c 3,
    // cells 2 to 6 move to 5 to 9 and the old 7 to 9 are lost.
    std::copy_backward(cells + curX, cells + (pageW - c), cells + pageW);
    fillBlank(curLine, curX, curX + c);
    touchSelection(curLine, curX, pageW);
    markRow(curY);
    wrapPending = false;
}

void Screen::deleteChars(uint32_t a)
{
    uint32_t c = std::min(a == 0 ? 1 : a, pageW - curX);
    fitLine(curLine, pageW);
    auto cells = curLine->cells.begin();
    // Moving left, a forward copy reads each cell before overwriting it.
    std::copy(cells + curX + c, cells + pageW, cells + curX);
    fillBlank(curLine, pageW - c, pageW);
    touchSelection(curLine, curX, pageW);
    markRow(curY);
    wrapPending = false;
}

void Screen::eraseChars(uint32_t a)
{
    uint32_t c = std::min(a == 0 ? 1 : a, pageW - curX);
    fitLine(curLine, pageW);
    fillBlank(curLine, curX, curX + c);
    touchSelection(curLine, curX, curX + c);
    markRow(curY);
    wrapPending = false;
}

void Screen::eraseLine(uint32_t mode)
{
    switch (mode) {
    case 0:
        fitLine(curLine, pageW);
        fillBlank(curLine, curX, pageW);
        touchSelection(curLine, curX, pageW);
        break;
    case 1:
        fitLine(curLine, pageW);
        // The cursor's own cell is erased too, hence the + 1.
        fillBlank(curLine, 0, curX + 1);
        touchSelection(curLine, 0, curX);
        break;
    case 2:
        blankLine(curLine);
        touchSelection(curLine, 0, kWholeLine);
        break;
    default:
        // An unknown mode leaves even wrapPending as it was.
        return;
    }
    markRow(curY);
    wrapPending = false;
}

void Screen::eraseDisplay(uint32_t mode)
{
    Line* from;
    Line* to; // exclusive
    switch (mode) {
    case 0:
        // eraseLine handles and marks the cursor's row, so the loop below takes only the whole
        // Lines after it, or before it in mode 1. The cursor stays where it is.
        eraseLine(0);
        from = curLine->next;
        to = nullptr;
        markRows(curY, pageH);
        break;
    case 1:
        eraseLine(1);
        from = pageLine(0);
        to = curLine;
        markRows(0, curY);
        break;
    case 2:
        from = pageLine(0);
        to = nullptr;
        markRows(0, pageH);
        break;
    default:
        return;
    }
    for (Line* line = from; line != to; line = line->next) {
        blankLine(line);
        touchSelection(line, 0, kWholeLine);
    }
    wrapPending = false;
}

void Screen::resetScreen(bool full)
{
    setRegion(0, 0);
    insertMode = false;
    // Clears the pen's attribute bits but leaves curFg and curBg alone.
    curAttr = uint16_t(curAttr & ~kPenAttrBits);
    if (full) {
        setCol(0);
        setRow(0);
        eraseDisplay(2);
        clearMarks(*this);
    }
}

} // namespace vorn
