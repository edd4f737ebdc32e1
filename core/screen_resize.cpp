// Changing the page size. The cursor stays on its Line and text is never reflowed: rows leave
// the page at the bottom (below the cursor) or at the top (into the scrollback), and come back
// from the scrollback when the page grows.

#include <algorithm>

#include "core/screen.h"

namespace vorn {

void Screen::resize(uint32_t w, uint32_t h)
{
    w = std::min(w, kMaxPageColumns);
    h = std::min(h, kMaxPageRows);
    if (w == 0 || h == 0 || (w == pageW && h == pageH))
        return;

    if (h > pageH) {
        uint32_t oldCount = lines.count;
        while (lines.count < h)
            linkBefore(takeLine(), nullptr);
        uint32_t k = oldCount >= h ? h - pageH : oldCount - pageH;
        pageTop = pageTop < k ? 0 : pageTop - k;
        curY += k;
    } else if (h < pageH) {
        uint32_t steps = pageH - h;
        for (uint32_t i = 0; i < steps; ++i) {
            Line* line = lines.last;
            if (line == curLine) {
                pageTop += steps - i;
                break;
            }
            removeLine(line);
        }
        curY = std::min(curY, h - 1);
        if (hasRegion() && region_btm >= h - 1)
            region_top = region_btm = 0;
    }

    pageH = h;
    while (uint64_t(lines.count) > uint64_t(saveLines) + h)
        removeLine(lines.first);
    pageTop = std::min(pageTop, lines.count - h);
    curLine = pageLine(curY);

    if (w != pageW) {
        pageW = w;
        curX = std::min(curX, w - 1);
        wrapPending = false;
        clearSelection();
    }
    for (Line* line = pageLine(0); line; line = line->next)
        fitLine(line, w);
    damage_.assign(pageH, 0);
    markAll();
}

} // namespace vorn
