// The diagnostic print of a Screen's state and of the invariants it breaks.

#include "core/screen.h"

namespace vorn {

void Screen::dumpScreen() const { dumpScreen(stderr); }

void Screen::dumpScreen(std::FILE* out) const
{
    std::fprintf(out, "nbLines = %u\n", lines.count);
    std::fprintf(out, "pageTop = %u\n", pageTop);
    std::fprintf(out, "pageWH  = %ux%u\n", pageW, pageH);
    std::fprintf(out, "cursor  = %ux%u\n", curX, curY);
    if (curX >= pageW)
        std::fprintf(out, "ERR: curX >= pageW\n");
    if (curY >= pageH)
        std::fprintf(out, "ERR: curY >= pageH\n");

    int64_t curIndex = indexOf(curLine);
    int64_t globalY = int64_t(lines.count) + curY - pageH;
    std::fprintf(out, "curLine = %d (global curY=%d)\n", static_cast<int>(curIndex), static_cast<int>(globalY));
    if (curIndex < 0)
        std::fprintf(out, "ERR: curLine == NULL\n");
    if (curIndex != globalY)
        std::fprintf(out, "ERR: curLine != curY\n");

    if (hasRegion()) {
        std::fprintf(out, "region = %u - %u\n", region_top, region_btm);
        if (region_top >= pageH)
            std::fprintf(out, "ERR: region_top >= pageH\n");
        if (region_btm >= pageH)
            std::fprintf(out, "ERR: region_btm >= pageH\n");
        if (region_top >= region_btm)
            std::fprintf(out, "ERR: region_top >= region_btm\n");
    }

    if (sel_topLine || sel_btmLine) {
        int64_t top = indexOf(sel_topLine);
        int64_t btm = indexOf(sel_btmLine);
        std::fprintf(out, "sel_top line=%d, X=%u\n", static_cast<int>(top), sel_topX);
        std::fprintf(out, "sel_btm line=%d, X=%u\n", static_cast<int>(btm), sel_btmX);
        if (top < 0)
            std::fprintf(out, "ERR: sel_topLine == NULL\n");
        if (btm < 0)
            std::fprintf(out, "ERR: sel_btmLine == NULL\n");
        if (top >= 0 && btm >= 0 && top > btm)
            std::fprintf(out, "ERR: sel_topLine > sel_btmLine\n");
        if (sel_topX > pageW)
            std::fprintf(out, "ERR: sel_topX > pageW\n");
        if (sel_btmX > pageW)
            std::fprintf(out, "ERR: sel_btmX > pageW\n");
    }
}

} // namespace vorn
