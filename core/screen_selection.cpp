// The selection: how edits end it, how the mouse builds it, and the text it copies.

#include <algorithm>

#include "core/screen.h"

namespace vorn {

namespace {

bool isWordDelimiter(uint32_t ch)
{
    switch (ch) {
    case 0x20:
    case 0x09:
    case 0x22:
    case 0x26:
    case 0x27:
    case 0x28:
    case 0x29:
    case 0x2A:
    case 0x2C:
    case 0x3B:
    case 0x3C:
    case 0x3D:
    case 0x3E:
    case 0x3F:
    case 0x40:
    case 0x5B:
    case 0x5C:
    case 0x5D:
    case 0x5E:
    case 0x60:
    case 0x7B:
    case 0x7D:
    case 0x7E:
    case 0x3000:
    case 0x3001:
    case 0x3002:
        return true;
    default:
        return false;
    }
}

uint32_t clampSigned(int32_t v, uint32_t max) { return v < 0 ? 0 : std::min(static_cast<uint32_t>(v), max); }

// One Line's share of the copied text; columns from..to-1. A cell's cluster is copied whole, in
// order, characters beyond U+FFFF as their surrogate pairs.
void appendPiece(std::u16string& out, const Screen& screen, const Line& line, uint32_t from, uint32_t to,
                 bool lineBreak, uint32_t pageW)
{
    if (to >= pageW)
        while (to > from && cellOf(line, to - 1).ch <= 0x20)
            --to;
    for (uint32_t x = from; x < to; ++x) {
        Cell cell = cellOf(line, x);
        if (!(cell.attr & ATTR_WIDE_RIGHT))
            cellText(screen, cell, out);
    }
    if (lineBreak && from < pageW && !lineJoinsNext(line, pageW))
        out.append(u"\r\n");
}

} // namespace

void Screen::clearSelection()
{
    if (sel_topLine)
        markAll();
    sel_topLine = sel_btmLine = nullptr;
    sel_topX = sel_btmX = 0;
}

void Screen::touchSelection(const Line* line, uint32_t from, uint32_t to)
{
    if (!sel_topLine || !line)
        return;
    bool isTop = line == sel_topLine;
    bool isBottom = line == sel_btmLine;
    bool hit;
    if (isTop && isBottom) {
        hit = from <= sel_btmX && to >= sel_topX;
    } else if (isTop) {
        hit = to >= sel_topX;
    } else if (isBottom) {
        hit = from <= sel_btmX;
    } else {
        // Strictly inside exactly when walking on meets the last Line before the first. The
        // Lines that get edited are page rows, so this walk stays within the page.
        hit = false;
        for (const Line* l = line->next; l; l = l->next) {
            if (l == sel_topLine)
                break;
            if (l == sel_btmLine) {
                hit = true;
                break;
            }
        }
    }
    if (hit)
        clearSelection();
}

void Screen::selectStart(int32_t x, int32_t y)
{
    clearSelection();
    sel_anchorX = clampSigned(x, pageW);
    sel_anchorLine = pageTop + clampSigned(y, pageH - 1);
}

bool Screen::selectExtend(int32_t x, int32_t y, uint32_t unit)
{
    const Line* oldTop = sel_topLine;
    const Line* oldBottom = sel_btmLine;
    uint32_t oldTopX = sel_topX, oldBottomX = sel_btmX;

    uint32_t pointX = clampSigned(x, pageW);
    uint32_t pointLine = pageTop + clampSigned(y, pageH - 1);
    bool anchorFirst = sel_anchorLine < pointLine || (sel_anchorLine == pointLine && sel_anchorX < pointX);
    uint32_t topLine = anchorFirst ? sel_anchorLine : pointLine;
    uint32_t bottomLine = anchorFirst ? pointLine : sel_anchorLine;
    sel_topLine = lineAt(topLine);
    sel_btmLine = lineAt(bottomLine);
    sel_topX = std::min(anchorFirst ? sel_anchorX : pointX, pageW);
    sel_btmX = std::min(anchorFirst ? pointX : sel_anchorX, pageW);

    if (!sel_topLine || !sel_btmLine) {
        // The anchor's Line has left the list since the selection was started.
        clearSelection();
    } else {
        const Line& top = *sel_topLine;
        const Line& bottom = *sel_btmLine;
        switch (unit) {
        case SELECT_CHAR:
            if (sel_topX > 0 && (cellOf(top, sel_topX).attr & ATTR_WIDE_RIGHT))
                --sel_topX;
            // A right half in column 0 (a wide character split by auto-wrap) has no left half
            // on its Line to step back onto.
            if (sel_btmX > 0 && sel_btmX < pageW && (cellOf(bottom, sel_btmX).attr & ATTR_WIDE_RIGHT))
                --sel_btmX;
            break;
        case SELECT_WORD:
            // A cell's joined characters go with its base.
            while (sel_topX > 0 && !isWordDelimiter(baseChar(*this, cellOf(top, sel_topX - 1))))
                --sel_topX;
            while (sel_btmX < pageW && !isWordDelimiter(baseChar(*this, cellOf(bottom, sel_btmX))))
                ++sel_btmX;
            break;
        case SELECT_LINE:
            sel_topX = 0;
            sel_btmX = pageW;
            break;
        default:
            break;
        }
        if (sel_topLine == sel_btmLine && sel_topX >= sel_btmX)
            clearSelection();
    }
    const bool changed =
        sel_topLine != oldTop || sel_btmLine != oldBottom || sel_topX != oldTopX || sel_btmX != oldBottomX;
    if (changed)
        markAll();
    return changed;
}

void Screen::selectRange(const TextRange& range)
{
    const uint32_t top = range.top, bottom = range.bottom;
    uint32_t topX = range.topX, btmX = range.btmX;
    Line* topLine = lineAt(top);
    Line* bottomLine = lineAt(bottom);
    topX = std::min(topX, pageW);
    btmX = std::min(btmX, pageW);
    if (!topLine || !bottomLine || top > bottom || (top == bottom && topX >= btmX)) {
        clearSelection();
        return;
    }
    sel_topLine = topLine;
    sel_btmLine = bottomLine;
    sel_topX = topX;
    sel_btmX = btmX;
    sel_anchorLine = top;
    sel_anchorX = topX;
    markAll();
}

void Screen::selectionText(std::u16string& out) const
{
    out.clear();
    if (!sel_topLine || !sel_btmLine)
        return;
    if (sel_topLine == sel_btmLine) {
        appendPiece(out, *this, *sel_topLine, sel_topX, sel_btmX, false, pageW);
        return;
    }
    appendPiece(out, *this, *sel_topLine, sel_topX, pageW, true, pageW);
    for (const Line* line = sel_topLine->next; line && line != sel_btmLine; line = line->next)
        appendPiece(out, *this, *line, 0, pageW, true, pageW);
    appendPiece(out, *this, *sel_btmLine, 0, sel_btmX, false, pageW);
}

} // namespace vorn
