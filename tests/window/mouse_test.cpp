/*
 * Checks how a press is numbered within a run of clicks: 0 for single, 1 for double, 2 for triple,
 * then 0 again. nextClickCount keeps no state, so the caller passes in the previous count, time
 * and position.
 */
#include "window/mouse.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

TEST(ClickCount, QuickCloseClicksCountUpAndAFourthStartsOver)
{
    const ClickLimits limits; // 500 ms, 4 x 4 pixels
    // Time and distance limits are inclusive. The wrapped tick case relies on unsigned
    // subtraction: 100 - 0xFFFFFF00 is 356 ms. The last case is 65535 pixels apart, which 16-bit
    // arithmetic would take for a distance of one.
    const struct {
        const char* name;
        int8_t previous;
        uint32_t now, last;
        int32_t x, y, lastX, lastY;
        int8_t count;
    } cases[] = {
        {"second quick click", 0, 1300, 1000, 10, 10, 10, 10, 1},
        {"third quick click", 1, 1300, 1000, 10, 10, 10, 10, 2},
        {"fourth quick click", 2, 1300, 1000, 10, 10, 10, 10, 0},
        {"exactly the double-click time", 0, 1500, 1000, 10, 10, 10, 10, 1},
        {"one millisecond too late", 1, 1501, 1000, 10, 10, 10, 10, 0},
        {"exactly the distance", 0, 1100, 1000, 14, 6, 10, 10, 1},
        {"one pixel too far right", 1, 1100, 1000, 15, 10, 10, 10, 0},
        {"one pixel too far left", 1, 1100, 1000, 5, 10, 10, 10, 0},
        {"one pixel too far down", 1, 1100, 1000, 10, 15, 10, 10, 0},
        {"one pixel too far up", 1, 1100, 1000, 10, 5, 10, 10, 0},
        {"a tick counter that wrapped", 0, 100, 0xFFFFFF00u, 3, 3, 3, 3, 1},
        {"outside the window while captured", 0, 1100, 1000, -32768, 10, 32767, 10, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nextClickCount(c.previous, c.now, c.last, c.x, c.y, c.lastX, c.lastY, limits), c.count) << c.name;
}

TEST(ClickCount, TheSystemsLimitsAreThoseUsed)
{
    ClickLimits wide;
    wide.time = 900;
    wide.dx = 20;
    wide.dy = 1;
    // 800 ms and 20 pixels pass only with these wider limits; the next two calls exceed dy by one
    // pixel and the time by one millisecond.
    EXPECT_EQ(nextClickCount(0, 1800, 1000, 30, 0, 10, 1, wide), 1);
    EXPECT_EQ(nextClickCount(0, 1800, 1000, 30, 3, 10, 1, wide), 0);
    EXPECT_EQ(nextClickCount(0, 1901, 1000, 10, 1, 10, 1, wide), 0);
}

TEST(ClickCount, FiveQuickClicksGoSingleDoubleTripleSingleDouble)
{
    const ClickLimits limits;
    int8_t count = 0;
    uint32_t last = 0;
    std::string seen;
    for (uint32_t now = 10000; now < 10500; now += 100) {
        // Each result goes back in as the previous count, as a window would do between presses.
        count = nextClickCount(count, now, last, 7, 7, 7, 7, limits);
        last = now;
        seen += static_cast<char>('0' + count);
    }
    // The first press comes long after the last one at time 0.
    EXPECT_EQ(seen, "01201");
}

} // namespace
} // namespace vorn
