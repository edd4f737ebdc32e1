// Line feed, reverse line feed, scrolling, line insertion and deletion, and the scroll region.

#include <algorithm>

#include "core/screen.h"

namespace vorn {

// Moves the cursor down one row, or scrolls when it is on the region's or the page's last row. In
// both scrolling cases curY stays and curLine becomes the new Line at that row.
void Screen::index()
{
    if (hasRegion() && curY == region_btm) {
        Line* line = takeLine();
        linkAfter(line, curLine);
        curLine = line;
        if (region_top > 0) {
            // The region's former top row is now page row region_top - 1.
            Line* top = curLine;
            // The walk starts at the new Line, so it takes region_btm - region_top + 1 steps: for
            // rows 2 to 5, four steps back reach old row 2.
            for (uint32_t i = region_top; i <= region_btm && top; ++i)
                top = top->prev;
            if (top)
                removeLine(top);
        } else {
            addBottomLine();
        }
        markAll();
    } else if (hasRegion() && curY > region_btm && curY == pageH - 1) {
        // Below the region on the last row: nothing moves.
    } else if (curY < pageH - 1) {
        ++curY;
        curLine = curLine->next;
    } else if (uint64_t(lines.count) + 1 > uint64_t(saveLines) + pageH) {
        // The scrollback is full: the oldest Line's storage becomes the new bottom row.
        Line* line = lines.first;
        // Unlinked rather than removed, because the same Line is linked again at the end; the
        // count stays the same.
        unlinkLine(line);
        blankLine(line);
        linkBefore(line, nullptr);
        curLine = line;
        markAll();
    } else {
        Line* line = takeLine();
        linkBefore(line, nullptr);
        curLine = line;
        addBottomLine();
        markAll();
    }
    wrapPending = false;
}

void Screen::reverseIndex()
{
    // With the cursor above the region, row 0 matches neither branch and nothing moves.
    if (region_top > 0) {
        if (curY == region_top) {
            scrollRegion(-1);
        } else if (curY > 0) {
            --curY;
            curLine = curLine->prev;
        }
    } else if (curY == 0) {
        scrollRegion(-1);
    } else {
        --curY;
        curLine = curLine->prev;
    }
    wrapPending = false;
}

void Screen::scrollRegion(int32_t n)
{
    if (n == 0)
        return;
    // Unsigned negation also handles INT32_MIN, whose signed negation would overflow.
    uint32_t count = n < 0 ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n);
    count = std::min(count, pageH);
    Line* top = pageLine(hasRegion() ? region_top : 0);
    Line* bottom = pageLine(hasRegion() ? region_btm : pageH - 1);
    // The neighbours outside the range stay put while the range turns over.
    Line* before = top->prev;
    Line* after = bottom->next;
    for (uint32_t i = 0; i < count; ++i) {
        if (n > 0) {
            // The edge Line is looked up anew on each pass, since the previous one was just
            // removed; a null neighbour means the range reaches that end of the list.
            removeLine(before ? before->next : lines.first);
            linkBefore(takeLine(), after);
        } else {
            removeLine(after ? after->prev : lines.last);
            linkAfter(takeLine(), before);
        }
    }
    // The cursor's Line may be among those removed, so it is found again from curY, which does not
    // change.
    curLine = pageLine(curY);
    wrapPending = false;
    markAll();
}

void Screen::insertLines(uint32_t a)
{
    uint32_t n = a == 0 ? 1 : std::min(a, pageH);
    if (hasRegion() && curY > region_btm)
        return;
    Line* bottom = hasRegion() ? pageLine(region_btm) : lines.last;
    for (uint32_t i = 0; i < n; ++i) {
        Line* line = takeLine();
        // Linking before removing matters when the cursor is on the bottom row: curLine has
        // already moved to the new Line when the old one goes.
        linkBefore(line, curLine);
        curLine = line;
        Line* above = bottom->prev;
        removeLine(bottom);
        bottom = above;
    }
    markRows(curY, hasRegion() ? region_btm + 1 : pageH);
    wrapPending = false;
}

void Screen::deleteLines(uint32_t a)
{
    uint32_t n = a == 0 ? 1 : std::min(a, pageH);
    if (hasRegion() && curY > region_btm)
        return;
    Line* after = hasRegion() ? pageLine(region_btm)->next : nullptr;
    Line* above = curLine->prev; // outside the rows that move, so it stays valid
    for (uint32_t i = 0; i < n; ++i) {
        removeLine(above ? above->next : lines.first);
        linkBefore(takeLine(), after);
    }
    // The first pass removed the cursor's old Line, so curLine must be set again.
    curLine = above ? above->next : lines.first;
    markRows(curY, hasRegion() ? region_btm + 1 : pageH);
    wrapPending = false;
}

void Screen::setRegion(uint32_t top, uint32_t bottom)
{
    // Rows count from 0. On a 24-row page, 5 and 40 give 5 to 23, while 0 and 23 cover the whole
    // page and are stored as no region.
    if (top < bottom && top < pageH - 1 && !(top == 0 && bottom >= pageH - 1)) {
        region_top = top;
        region_btm = std::min(bottom, pageH - 1);
    } else {
        region_top = region_btm = 0;
    }
}

} // namespace vorn
