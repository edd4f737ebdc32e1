#pragma once
// The arithmetic of a window's view through the scrollback: the scroll bar's values for a view,
// and where each scroll-bar code, wheel turn and scroll command takes the view. Free of any window
// system; the Screen's setViewTop holds a new view top to its lines.

#include <cstdint>
#include <optional>

namespace vorn {

// The wheel's own code of onVScroll; amount is then the number of notches.
constexpr int kScrollWheelCode = 54;

// Scroll-bar codes (the Win32 SB_ values).
constexpr int kScrollLineUp = 0;
constexpr int kScrollLineDown = 1;
constexpr int kScrollPageUp = 2;
constexpr int kScrollPageDown = 3;
constexpr int kScrollThumbTrack = 5;
constexpr int kScrollTop = 6;
constexpr int kScrollBottom = 7;

// The scroll bar of a view: range 0..max, a thumb of page lines at pos.
struct ScrollBarValues {
    int32_t min = 0;
    int32_t max = 0;
    uint32_t page = 0;
    int32_t pos = 0;
};

// What the scroll bar shows for a view at pageTop of nbLines lines with pageH rows: the range is
// 0..nbLines and the page pageH + 1, so that the largest thumb position is nbLines - pageH.
ScrollBarValues scrollBarValues(uint32_t nbLines, uint32_t pageH, uint32_t pageTop);

// The view top that a scroll-bar code asks for, from the position pos and the scroll bar's page,
// max and track position; for the wheel code, amount notches of linesPerNotch lines each
// (positive: older lines). Nothing for a code that moves nothing (thumb position, end scroll).
// The target may lie outside the lines.
std::optional<int64_t> scrollBarTarget(int code, int64_t pos, const ScrollBarValues& bar, int32_t trackPos,
                                       int32_t amount, int32_t linesPerNotch);

// The keyboard's scroll commands.
enum class ScrollCommand { pageUp, pageDown, lineUp, lineDown, top, bottom };

// The view top after a scroll command from pageTop; a page is pageH lines, a line step
// max(scrollLines, 1) lines; the bottom is the live page.
uint32_t scrollCommandTop(ScrollCommand command, uint32_t pageTop, uint32_t nbLines, uint32_t pageH,
                          int32_t scrollLines);

} // namespace vorn
