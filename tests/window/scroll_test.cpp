/*
 * Checks the path from a scroll request to a new view position. scrollBarValues describes the bar,
 * scrollBarTarget turns a scroll code into a wanted top line that may lie out of range, and
 * Screen::setViewTop clamps it. Scroll commands take a separate route: scrollCommandTop returns a
 * top line that is already clamped.
 */
#include "window/scroll.h"

#include <gtest/gtest.h>

#include "core/screen.h"

namespace vorn {
namespace {

// The page is one larger than the visible rows because the range runs to nbLines inclusive. For
// 1024 lines and 24 rows the thumb ends at 1024 - 25 + 1 = 1000, the top line of the live screen.
TEST(ScrollBar, ValuesLetTheThumbReachExactlyTheLiveScreen)
{
    const struct {
        uint32_t nbLines, pageH, pageTop;
    } cases[] = {{1024, 24, 0}, {1024, 24, 1000}, {1024, 24, 517}, {24, 24, 0}, {25, 24, 1}, {3, 1, 2}};
    for (const auto& c : cases) {
        const ScrollBarValues v = scrollBarValues(c.nbLines, c.pageH, c.pageTop);
        EXPECT_EQ(v.min, 0);
        EXPECT_EQ(v.max, static_cast<int32_t>(c.nbLines));
        EXPECT_EQ(v.page, c.pageH + 1);
        EXPECT_EQ(v.pos, static_cast<int32_t>(c.pageTop));
        // The system's largest thumb position is max - page + 1.
        EXPECT_EQ(v.max - static_cast<int32_t>(v.page) + 1, static_cast<int32_t>(c.nbLines - c.pageH)) << c.nbLines;
    }
}

TEST(ScrollBar, EachCodeAsksForItsTarget)
{
    // 1000 lines of scrollback above a page of 24, the view at 100, 3 lines per wheel notch.
    const ScrollBarValues bar = scrollBarValues(1024, 24, 100);
    // Page steps keep one line of overlap, 100 - 23 = 77. A wheel step is notches times lines, 100
    // - 2 * 3 = 94, and positive notches go to older lines. Only the thumb case uses the tracked
    // position 612.
    const struct {
        const char* name;
        int code;
        int32_t amount;
        int64_t target;
    } cases[] = {
        {"line up", kScrollLineUp, 0, 99},
        {"line down", kScrollLineDown, 0, 101},
        {"page up: pageH - 1 lines", kScrollPageUp, 0, 77},
        {"page down: pageH - 1 lines", kScrollPageDown, 0, 123},
        {"thumb track", kScrollThumbTrack, 0, 612},
        {"top", kScrollTop, 0, 0},
        {"bottom: the range's end, clamped later", kScrollBottom, 0, 1024},
        {"wheel away from the user: older lines", kScrollWheelCode, 2, 94},
        {"wheel toward the user", kScrollWheelCode, -1, 103},
        {"no notch", kScrollWheelCode, 0, 100},
    };
    for (const auto& c : cases) {
        const auto target = scrollBarTarget(c.code, bar.pos, bar, 612, c.amount, 3);
        ASSERT_TRUE(target.has_value()) << c.name;
        EXPECT_EQ(*target, c.target) << c.name;
    }
}

TEST(ScrollBar, ThumbPositionEndScrollAndUnknownCodesMoveNothing)
{
    // An empty result means no move, which differs from a target equal to the current position.
    const ScrollBarValues bar = scrollBarValues(1024, 24, 100);
    for (int code : {4 /* SB_THUMBPOSITION */, 8 /* SB_ENDSCROLL */, 9, 53, 55, -1})
        EXPECT_FALSE(scrollBarTarget(code, 100, bar, 612, 1, 3).has_value()) << code;
}

// A page of pageH rows below scrollback lines of scrollback, the view on the page.
void fill(Screen& s, uint32_t pageH, uint32_t scrollback)
{
    // The order matters: the page needs its rows before the cursor can go to the last one, and
    // only from there does each index() push a line into the scrollback, which saveLines must
    // already allow.
    s.resize(10, pageH);
    s.saveLines = scrollback;
    s.setRow(pageH - 1);
    for (uint32_t i = 0; i < scrollback; ++i)
        s.index();
}

TEST(ScrollBar, TargetsAreHeldBetweenTheOldestLineAndTheLiveScreen)
{
    // Targets are 64 bits wide, so the values of five billion must be clamped before they are
    // narrowed to a line number.
    const struct {
        int64_t target;
        uint32_t scrollback, top;
    } cases[] = {
        {-1, 1000, 0},      {-5000000000LL, 1000, 0},   {0, 1000, 0},
        {999, 1000, 999},   {1000, 1000, 1000},         {1001, 1000, 1000},
        {1024, 1000, 1000}, {5000000000LL, 1000, 1000}, {3, 0, 0}, // no scrollback at all
    };
    for (const auto& c : cases) {
        Screen s;
        fill(s, 24, c.scrollback);
        ASSERT_EQ(s.nbLines(), 24 + c.scrollback);
        s.setViewTop(c.target);
        EXPECT_EQ(s.pageTop, c.top) << c.target;
    }
}

TEST(ScrollBar, TheWheelStopsAtTheBottom)
{
    // A delta of -240 is two notches toward the live screen.
    Screen s;
    // 995 + 2 * 3 = 1001 is one line too far, so the view ends at 1000. setViewTop reports whether
    // the view moved, hence false for the second call.
    fill(s, 24, 1000);
    s.setViewTop(995);
    const ScrollBarValues bar = scrollBarValues(s.nbLines(), s.pageH, s.pageTop);
    const auto target = scrollBarTarget(kScrollWheelCode, bar.pos, bar, 0, -2, 3);
    ASSERT_TRUE(target.has_value());
    EXPECT_TRUE(s.setViewTop(*target));
    EXPECT_EQ(s.pageTop, 1000u);
    EXPECT_FALSE(s.setViewTop(*target)) << "already at the live screen";
}

TEST(ScrollCommands, FullPagesAndLineStepsBetweenTopAndBottom)
{
    using C = ScrollCommand;
    // Unlike the scroll bar, a page command moves all 24 rows. A scrollLines below 1 counts as 1.
    // Line numbers are unsigned, so a step up from 10 by 24 has to stop at 0 instead of wrapping.
    const struct {
        const char* name;
        C command;
        uint32_t pageTop;
        int32_t scrollLines;
        uint32_t top;
    } cases[] = {
        // nbLines 1024, pageH 24: the bottom is 1000.
        {"page up from 10 goes to the top", C::pageUp, 10, 1, 0},
        {"page up from 24 goes to the top", C::pageUp, 24, 1, 0},
        {"page up from 25", C::pageUp, 25, 1, 1},
        {"page up a full page", C::pageUp, 500, 1, 476},
        {"page down a full page", C::pageDown, 500, 1, 524},
        {"page down stops at the bottom", C::pageDown, 990, 1, 1000},
        {"line up with scrollLines 0 moves one line", C::lineUp, 500, 0, 499},
        {"line up with scrollLines -4 moves one line", C::lineUp, 500, -4, 499},
        {"line up by scrollLines", C::lineUp, 500, 5, 495},
        {"line up from scrollLines goes to the top", C::lineUp, 5, 5, 0},
        {"line down by scrollLines", C::lineDown, 500, 5, 505},
        {"line down with scrollLines 0", C::lineDown, 500, 0, 501},
        {"line down stops at the bottom", C::lineDown, 998, 5, 1000},
        {"top", C::top, 500, 1, 0},
        {"bottom", C::bottom, 3, 1, 1000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scrollCommandTop(c.command, c.pageTop, 1024, 24, c.scrollLines), c.top) << c.name;
}

TEST(ScrollCommands, WithoutScrollbackEveryCommandStaysOnThePage)
{
    using C = ScrollCommand;
    // With as many lines as rows, top and bottom are both 0, so no command has anywhere to go.
    for (C c : {C::pageUp, C::pageDown, C::lineUp, C::lineDown, C::top, C::bottom})
        EXPECT_EQ(scrollCommandTop(c, 0, 24, 24, 3), 0u);
}

} // namespace
} // namespace vorn
