/*
 * Checks how a font request is built and how one cell width is derived from letter widths.
 * describeFont turns a face name, a size and two flags into a LogFont, and the cases pin its
 * fields and its edge inputs. averageCellWidth turns 52 letter widths into one whole number. The
 * tests share no state.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "gdi/fontset.h"

namespace vorn {
namespace {

TEST(FontSet, ConstructedEmpty)
{
    FontSet set;
    EXPECT_EQ(set.normalFont, set.fallbackFont);
    EXPECT_EQ(set.boldFont, set.fallbackFont);
    EXPECT_EQ(set.underlineFont, set.fallbackFont);
    EXPECT_EQ(set.boldUnderlineFont, set.fallbackFont);
    EXPECT_EQ(set.cellWidth, 0u);
    EXPECT_EQ(set.cellHeight, 0u);
    EXPECT_EQ(set.logFont.lfHeight, 0);
    EXPECT_EQ(set.logFont.lfFaceName[0], '\0');
}

TEST(DescribeFont, AsksForACharacterHeightOfAFixedPitchFace)
{
    // GDI reads a negative lfHeight as the height of the characters and a positive one as the
    // height of the cell, so size 14 must arrive as -14.
    LogFont f = describeFont("IPAGothic", 14, false, false);
    EXPECT_EQ(f.lfHeight, -14);
    EXPECT_EQ(f.lfWidth, 0);
    EXPECT_EQ(f.lfEscapement, 0);
    EXPECT_EQ(f.lfOrientation, 0);
    EXPECT_EQ(f.lfWeight, kFontWeightNormal);
    EXPECT_EQ(f.lfItalic, 0);
    EXPECT_EQ(f.lfUnderline, 0);
    EXPECT_EQ(f.lfStrikeOut, 0);
    EXPECT_EQ(f.lfCharSet, kFontDefaultCharset);
    EXPECT_EQ(f.lfOutPrecision, 0);
    EXPECT_EQ(f.lfClipPrecision, 0);
    EXPECT_EQ(f.lfQuality, 0);
    EXPECT_EQ(f.lfPitchAndFamily, kFontFixedPitch);
    EXPECT_STREQ(f.lfFaceName, "IPAGothic");
}

TEST(DescribeFont, WeightAndUnderlineFollowTheMember)
{
    const struct {
        bool bold, underline;
        int32_t weight;
        uint8_t underlined;
    } cases[] = {{false, false, 400, 0}, {true, false, 700, 0}, {false, true, 400, 1}, {true, true, 700, 1}};
    for (const auto& c : cases) {
        LogFont f = describeFont("x", 12, c.bold, c.underline);
        EXPECT_EQ(f.lfWeight, c.weight);
        EXPECT_EQ(f.lfUnderline, c.underlined);
    }
}

TEST(DescribeFont, FaceNameAndSizeEdges)
{
    EXPECT_EQ(describeFont(nullptr, 14, false, false).lfFaceName[0], '\0');
    EXPECT_EQ(describeFont("", 0, false, false).lfHeight, 0); // the system's default height
    // The name field keeps 31 characters and a terminator, so 40 are cut to 31.
    const std::string longName(40, 'n');
    LogFont f = describeFont(longName.c_str(), 14, false, false);
    EXPECT_EQ(std::strlen(f.lfFaceName), 31u);
    // The negation of INT32_MIN does not fit in 32 bits, so the result must stop at INT32_MAX.
    EXPECT_EQ(describeFont("x", INT32_MIN, false, false).lfHeight, INT32_MAX);
    EXPECT_EQ(describeFont("x", -9, false, false).lfHeight, 9);
}

TEST(AverageCellWidth, MeanOfTheLettersRoundedDown)
{
    // The total is divided by 52 and the fraction dropped: 415 / 52 is 7.98 and gives 7, 416 gives
    // exactly 8.
    const struct {
        int32_t total;
        uint32_t expected;
    } cases[] = {{364, 7}, {415, 7}, {416, 8}, {363, 6}, {0, 0}, {51, 0}};
    for (const auto& c : cases) {
        int32_t widths[52] = {};
        // Spread the total over the letters unevenly, as a proportional face would.
        int32_t left = c.total;
        // 415 fills 31 entries with 13 and one with 12; the rest stay 0 and still count in the
        // mean.
        for (int i = 0; i < 52 && left > 0; ++i) {
            int32_t w = left >= 13 ? 13 : left;
            widths[i] = w;
            left -= w;
        }
        EXPECT_EQ(averageCellWidth(widths), c.expected) << c.total;
    }
}

} // namespace
} // namespace vorn
