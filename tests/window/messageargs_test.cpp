/*
 * Checks the unpacking of signed 16-bit halves from message parameters, and the conversion of
 * wheel deltas into whole notches.
 */
#include "window/messageargs.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

TEST(MessageArgs, MouseWordsAreSignExtended)
{
    const uintptr_t lParam = (static_cast<uintptr_t>(0xFFFE) << 16) | 0xFFF6; // (-10, -2)
    EXPECT_EQ(signedLowWord(lParam), -10);
    EXPECT_EQ(signedHighWord(lParam), -2);
    EXPECT_EQ(signedLowWord(0x00050007), 7);
    EXPECT_EQ(signedHighWord(0x00050007), 5);
}

TEST(MessageArgs, WheelNotchesTruncateTowardZero)
{
    const struct {
        int16_t delta;
        int notches;
    } cases[] = {{120, 1}, {240, 2}, {119, 0}, {-119, 0}, {-120, -1}, {-360, -3}, {-32768, -273}};
    for (const auto& c : cases) {
        // Going through uint16_t keeps a negative delta's sign bits out of the upper word; the low
        // word holds other bits that must not matter.
        const uintptr_t wParam = static_cast<uintptr_t>(static_cast<uint16_t>(c.delta)) << 16 | 0x0008;
        EXPECT_EQ(wheelNotches(wParam), c.notches) << c.delta;
    }
}

} // namespace
} // namespace vorn
