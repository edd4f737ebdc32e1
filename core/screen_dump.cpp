// The diagnostic print of a Screen's state and of the invariants it breaks.

#include "core/screen.h"
#include "core/screen_check.h"

namespace vorn {

namespace {

// Keeps the order in which checkScreen recorded the faults, and prints nothing if the part has
// none.
void printFaults(std::FILE* out, const std::vector<ScreenFault>& faults, ScreenFaultPart part)
{
    for (const ScreenFault& fault : faults)
        if (fault.part == part)
            std::fprintf(out, "ERR: %s\n", fault.text.c_str());
}

} // namespace

void Screen::dumpScreen() const { dumpScreen(stderr); }

void Screen::dumpScreen(std::FILE* out) const
{
    std::vector<ScreenFault> faults;
    // Run once before printing, so each block below can pick its own part's faults; the return
    // value isn't needed.
    checkScreen(*this, &faults);

    std::fprintf(out, "nbLines = %u\n", lines.count);
    std::fprintf(out, "pageTop = %u\n", pageTop);
    std::fprintf(out, "pageWH  = %ux%u\n", pageW, pageH);
    std::fprintf(out, "cursor  = %ux%u\n", curX, curY);
    printFaults(out, faults, ScreenFaultPart::cursor);

    int64_t curIndex = indexOf(curLine);
    // The same sum checkScreen compares with curLine's index. It is signed, so a list shorter than
    // the page shows a negative number instead of a wrapped one.
    int64_t globalY = int64_t(lines.count) + curY - pageH;
    std::fprintf(out, "curLine = %d (global curY=%d)\n", static_cast<int>(curIndex), static_cast<int>(globalY));
    printFaults(out, faults, ScreenFaultPart::curLine);

    if (hasRegion()) {
        std::fprintf(out, "region = %u - %u\n", region_top, region_btm);
        printFaults(out, faults, ScreenFaultPart::region);
    }

    // The same condition under which checkScreen looks for selection faults, so none is recorded
    // without being printed here.
    if (sel_topLine || sel_btmLine) {
        std::fprintf(out, "sel_top line=%d, X=%u\n", static_cast<int>(indexOf(sel_topLine)), sel_topX);
        std::fprintf(out, "sel_btm line=%d, X=%u\n", static_cast<int>(indexOf(sel_btmLine)), sel_btmX);
        printFaults(out, faults, ScreenFaultPart::selection);
    }
}

} // namespace vorn
