/*
 * Checks the colours that buildPalette fills in and two functions that compare colours. Selected
 * entries are compared with fixed values, then all 256 are tested for general rules. The
 * nearest-entry test uses the built palette as its reference, so it also fails if palette and
 * lookup drift apart.
 */
#include <gtest/gtest.h>

#include "core/colours.h"

namespace vorn {
namespace {

TEST(BuildPalette, BuiltInColours)
{
    ColourSet set;
    buildPalette(set);
    EXPECT_EQ(set.foreground, 0x010000u);
    EXPECT_EQ(set.background, 0xFFFFFFu);
    EXPECT_EQ(set.cursorText, 0xFFFFFFu);
    EXPECT_EQ(set.cursorColor, 0x008000u);
    EXPECT_EQ(set.imeCursorText, 0xFFFFFFu);
    EXPECT_EQ(set.cursorImeColor, 0x0000B0u);
    EXPECT_EQ(set.selectText, 0x010000u);
    EXPECT_EQ(set.selectColor, 0xC0C0C0u);
    EXPECT_EQ(set.colorBD, 0x010000u);
    EXPECT_EQ(set.colorUL, 0x010000u);
    EXPECT_EQ(set.colorRV, 0x010000u);
    EXPECT_FALSE(set.colorBDMode || set.colorULMode || set.colorRVMode);
}

// Entries 16 to 231 form a cube, index 16 + 36r + 6g + b with steps 0 to 5: 22 is one step of
// green, 52 one of red. Blue sits one above the level used for red and green, so 17 has blue 0x60
// where 22 has green 0x5F. From 232 on, greys start at 8 and rise by 10, reaching 8 + 230 = 238,
// or 0xEE, at 255.
TEST(BuildPalette, TellingEntries)
{
    ColourSet set;
    buildPalette(set);
    const struct {
        int index;
        Colour colour;
    } cases[] = {
        {0, 0x010000},   {1, 0x0000CD},   {7, 0xE5E5E5},   {8, 0x4D4D4D},   {9, 0x0000FF},   {12, 0xFF0000},
        {15, 0xFFFFFF},  {16, 0x010000},  {17, 0x600000},  {21, 0xFF0000},  {22, 0x015F00},  {52, 0x01005F},
        {196, 0x0100FE}, {231, 0xFFFEFE}, {232, 0x080808}, {233, 0x121212}, {255, 0xEEEEEE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(set.palette[c.index], c.colour) << "entry " << c.index;
}

TEST(BuildPalette, NoEntryIsZeroAndCubeBlueIsOdd)
{
    ColourSet set;
    buildPalette(set);
    for (int i = 0; i < 256; ++i)
        EXPECT_NE(set.palette[i], 0u) << "entry " << i;
    // Blue in the cube takes only the values 1, 96, 136, 176, 216, 255.
    for (int i = 16; i < 232; ++i) {
        // Blue is the highest of the three colour bytes, so the shift leaves it alone.
        Colour blue = set.palette[i] >> 16;
        EXPECT_TRUE(blue == 1 || blue == 96 || blue == 136 || blue == 176 || blue == 216 || blue == 255) << i;
    }
}

// The nearest entry of 16 to 255 by squared distance, the lowest index on a tie, found the long
// way over the built palette for a grid of colours.
TEST(NearestPaletteIndex, MatchesASearchOfTheBuiltPalette)
{
    ColourSet set;
    buildPalette(set);
    auto channel = [](Colour c, int shift) { return static_cast<int>((c >> shift) & 0xFF); };
    for (int r = 0; r < 256; r += 5)
        for (int g = 0; g < 256; g += 5)
            for (int b = 0; b < 256; b += 3) {
                int best = 16;
                // A negative distance means that no entry has been tried yet.
                long bestDist = -1;
                for (int i = 16; i < 256; ++i) {
                    const Colour p = set.palette[i];
                    const long dr = r - channel(p, 0), dg = g - channel(p, 8), db = b - channel(p, 16);
                    const long d = dr * dr + dg * dg + db * db;
                    // The strict comparison keeps the earlier entry on a tie, which gives the
                    // lowest index.
                    if (bestDist < 0 || d < bestDist) {
                        bestDist = d;
                        best = i;
                    }
                }
                // Stops at the first mismatch, as the grid holds 52 * 52 * 86 colours and one
                // error could repeat many times.
                ASSERT_EQ(nearestPaletteIndex(uint8_t(r), uint8_t(g), uint8_t(b)), best) << r << "," << g << "," << b;
            }
}

// Brightness is the plain sum of the three channels. In the first row c is 3 * 192 = 576, so a
// with 1 differs by 575 and b with 765 by 189, and a is picked.
TEST(ContrastColor, PicksTheColourFurthestInBrightness)
{
    const struct {
        Colour a, b, c, expected;
    } cases[] = {
        {0x010000, 0xFFFFFF, 0xC0C0C0, 0x010000}, // black text on light grey selection
        {0x010000, 0xFFFFFF, 0x202020, 0xFFFFFF}, // dark selection: white wins
        {0x000080, 0x800000, 0x000000, 0x000080}, // equal brightness: a on a tie
        {0x808080, 0x808080, 0xFFFFFF, 0x808080},
        {0xFFFFFF, 0x010000, 0x7F7F7F, 0xFFFFFF}, // a differs by 384, b by 380
    };
    for (const auto& c : cases)
        EXPECT_EQ(contrastColour(c.a, c.b, c.c), c.expected) << std::hex << c.a << " " << c.b << " " << c.c;
}

} // namespace
} // namespace vorn
