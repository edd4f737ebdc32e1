/*
 * Computes scroll bar values and new view tops from line counts. scrollBarTarget gives an
 * unclamped target, while scrollCommandTop works in unsigned lines and guards its own steps
 * against wrapping.
 */
#include "window/scroll.h"

#include <algorithm>
#include <limits>

#include "window/saturate.h"

namespace vorn {

namespace {

// 100 lines with 24 rows give 76; fewer lines than rows give 0 instead of wrapping.
uint32_t bottomOf(uint32_t nbLines, uint32_t pageH) { return nbLines > pageH ? nbLines - pageH : 0; }

} // namespace

ScrollBarValues scrollBarValues(uint32_t nbLines, uint32_t pageH, uint32_t pageTop)
{
    ScrollBarValues v;
    v.min = 0;
    v.max = saturateInt32(nbLines);
    // The largest value stays as it is, since + 1 would wrap to 0.
    v.page = pageH == std::numeric_limits<uint32_t>::max() ? pageH : pageH + 1;
    v.pos = saturateInt32(pageTop);
    return v;
}

std::optional<int64_t> scrollBarTarget(int code, int64_t pos, const ScrollBarValues& bar, int32_t trackPos,
                                       int32_t amount, int32_t linesPerNotch)
{
    switch (code) {
    case kScrollLineUp:
        return pos - 1;
    case kScrollLineDown:
        return pos + 1;
    case kScrollPageUp:
        // With 24 rows the bar's page is 25, so a page step moves 23 lines and keeps one line in
        // view.
        return pos - static_cast<int64_t>(bar.page) + 2;
    case kScrollPageDown:
        return pos + static_cast<int64_t>(bar.page) - 2;
    case kScrollThumbTrack:
        return trackPos;
    case kScrollTop:
        return 0;
    case kScrollBottom:
        // This is the line count, past the last full page; the view's own limit brings it back.
        return bar.max;
    case kScrollWheelCode:
        return pos - static_cast<int64_t>(amount) * linesPerNotch;
    default:
        return std::nullopt;
    }
}

uint32_t scrollCommandTop(ScrollCommand command, uint32_t pageTop, uint32_t nbLines, uint32_t pageH,
                          int32_t scrollLines)
{
    const uint32_t bottom = bottomOf(nbLines, pageH);
    const uint32_t lines = static_cast<uint32_t>(std::max(scrollLines, 1));
    switch (command) {
    case ScrollCommand::pageUp:
        return pageTop > pageH ? pageTop - pageH : 0;
    case ScrollCommand::pageDown:
        // Added in 64 bits, then limited: from 70 with 24 rows and bottom 76, 94 becomes 76.
        return static_cast<uint32_t>(std::min<uint64_t>(uint64_t(pageTop) + pageH, bottom));
    case ScrollCommand::lineUp:
        return pageTop > lines ? pageTop - lines : 0;
    case ScrollCommand::lineDown:
        return static_cast<uint32_t>(std::min<uint64_t>(uint64_t(pageTop) + lines, bottom));
    case ScrollCommand::top:
        return 0;
    case ScrollCommand::bottom:
        return bottom;
    }
    return bottom;
}

} // namespace vorn
