/*
 * Checks a table of bitmap sizes against the background fill chosen for each.
 */
#include <gtest/gtest.h>

#include "frame/window_background.h"

namespace vorn {
namespace {

TEST(BackgroundFill, PatternUpToEightByEightTilesBeyond)
{
    const struct {
        // When false, the size has no say: 64x64 still expects solid.
        bool hasBitmap;
        // Signed, so a negative side can be tried: -5x20 expects solid, as a zero side does. One
        // side above 8 is enough for tiles, as in 9x8.
        int32_t width, height;
        BackgroundFill expected;
    } cases[] = {
        {false, 0, 0, BackgroundFill::solid},    {false, 64, 64, BackgroundFill::solid},
        {true, 8, 8, BackgroundFill::pattern},   {true, 1, 1, BackgroundFill::pattern},
        {true, 9, 8, BackgroundFill::tiles},     {true, 8, 9, BackgroundFill::tiles},
        {true, 640, 480, BackgroundFill::tiles}, {true, 0, 100, BackgroundFill::solid},
        {true, 100, 0, BackgroundFill::solid},   {true, -5, 20, BackgroundFill::solid},
    };
    for (const auto& c : cases)
        EXPECT_EQ(backgroundFill(c.hasBitmap, c.width, c.height), c.expected)
            << c.hasBitmap << " " << c.width << "x" << c.height;
}

} // namespace
} // namespace vorn
