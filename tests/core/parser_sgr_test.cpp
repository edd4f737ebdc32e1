// SGR: attributes, the 16 colours, their bright forms and the 256-colour palette form.

#include <gtest/gtest.h>

#include "core/support/parser_fixture.h"

namespace vorn::test {
namespace {

struct SgrCase {
    const char* name;
    std::u16string before; // SGR parameters applied first
    std::u16string params;
    uint16_t attr;
    uint8_t fg;
    uint8_t bg;
};

std::ostream& operator<<(std::ostream& os, const SgrCase& c) { return os << c.name; }

class Sgr : public ::testing::TestWithParam<SgrCase> {};

TEST_P(Sgr, SetsTheWrittenAttributes)
{
    const SgrCase& c = GetParam();
    ParserTest p(20, 5);
    p.feed(u"\033[" + c.before + u"m\033[" + c.params + u"mX");
    const Screen& s = p.screen();
    EXPECT_EQ(s.curAttr, c.attr);
    Cell cell = cellAt(s, 0, 0);
    EXPECT_EQ(cell.ch, u'X');
    EXPECT_EQ(cell.attr, c.attr);
    if (c.attr & ATTR_FG) {
        EXPECT_EQ(s.curFg, c.fg);
    }
    if (c.attr & ATTR_BG) {
        EXPECT_EQ(s.curBg, c.bg);
    }
    EXPECT_EQ(cell.fg, s.curFg);
    EXPECT_EQ(cell.bg, s.curBg);
}

constexpr uint16_t B = ATTR_BOLD, U = ATTR_UNDERLINE, K = ATTR_BLINK, R = ATTR_REVERSE, F = ATTR_FG, G = ATTR_BG;

INSTANTIATE_TEST_SUITE_P(
    Table, Sgr,
    ::testing::Values(
        SgrCase{"emptyClears", u"1;4;5;7;31;42", u"", 0, 0, 0}, SgrCase{"zeroClears", u"1;4;5;7;31;42", u"0", 0, 0, 0},
        SgrCase{"bold", u"", u"1", B, 0, 0}, SgrCase{"underline", u"", u"4", U, 0, 0},
        SgrCase{"blink", u"", u"5", K, 0, 0}, SgrCase{"reverse", u"", u"7", R, 0, 0},
        SgrCase{"allFour", u"", u"1;4;5;7", B | U | K | R, 0, 0}, SgrCase{"boldOff", u"1;4", u"22", U, 0, 0},
        SgrCase{"underlineOff", u"1;4", u"24", B, 0, 0}, SgrCase{"blinkOff", u"5;7", u"25", R, 0, 0},
        SgrCase{"reverseOff", u"5;7", u"27", K, 0, 0}, SgrCase{"foreground", u"", u"31", F, 1, 0},
        SgrCase{"foreground37", u"", u"37", F, 7, 0}, SgrCase{"background", u"", u"40", G, 0, 0},
        SgrCase{"background47", u"", u"47", G, 0, 7}, SgrCase{"brightForeground", u"", u"90", F, 8, 0},
        SgrCase{"brightForegroundWithBold", u"1", u"91", B | F, 9, 0},
        SgrCase{"brightBackground", u"", u"107", G, 0, 15}, SgrCase{"defaultForeground", u"31;41", u"39", G, 1, 1},
        SgrCase{"defaultBackground", u"31;41", u"49", F, 1, 1}, SgrCase{"palette256", u"", u"38;5;196", F, 196, 0},
        SgrCase{"palette256Background", u"", u"48;5;21", G, 0, 21},
        SgrCase{"paletteLow8Bits", u"", u"38;5;300", F, 44, 0},
        SgrCase{"paletteThenMore", u"", u"38;5;196;4", F | U, 196, 0},
        // Direct colours take the nearest entry of the cube and the grey ramp and consume all five.
        SgrCase{"directColour", u"", u"38;2;1;2;3", F, 16, 0},
        SgrCase{"directBackground", u"", u"48;2;4;5;3", G, 0, 16},
        SgrCase{"directThenMore", u"", u"38;2;255;0;0;4", F | U, 196, 0},
        SgrCase{"directBoth", u"", u"38;2;0;0;255;48;2;128;128;128", F | G, 21, 244},
        SgrCase{"paletteWithoutIndex", u"", u"38;5", 0, 0, 0}, SgrCase{"directCutShort", u"1", u"38;2;255;0", B, 0, 0},
        SgrCase{"directAlone", u"4", u"38", U, 0, 0}, SgrCase{"directOutOfRange", u"", u"38;2;256;0;0;1", B, 0, 0},
        SgrCase{"directNegative", u"", u"48;2;0;4294967295;0;4", U, 0, 0},
        SgrCase{"otherColourSpaceConsumesItsKind", u"", u"38;3;1", B, 0, 0},
        SgrCase{"colonPalette", u"", u"38:5:196", F, 196, 0}, SgrCase{"colonDirect", u"", u"38:2:255:0:0", F, 196, 0},
        SgrCase{"colonDirectWithColourSpace", u"", u"38:2::0:255:0", F, 46, 0},
        SgrCase{"colonDirectNamedColourSpace", u"", u"48:2:1:0:0:255", G, 0, 21},
        SgrCase{"colonBeforeSemicolon", u"", u"38:2::255:0:0;4", F | U, 196, 0},
        SgrCase{"colonGroupIsOneItem", u"", u"38:5:1:4;5", F | K, 1, 0},
        SgrCase{"colonCutShort", u"", u"38:2:255:0;1", B, 0, 0},
        SgrCase{"colonEmptyLastComponent", u"", u"38:2:0:0:", F, 16, 0},
        SgrCase{"colonOtherGroupIgnored", u"", u"4:3;1", B, 0, 0},
        SgrCase{"colonPaletteWithoutIndex", u"", u"48:5;7", R, 0, 0},
        SgrCase{"emptyParameterIsZero", u"", u"1;;4", U, 0, 0}, SgrCase{"beyond107Skipped", u"", u"108;1;255", B, 0, 0},
        SgrCase{"negativeSkipped", u"", u"4294967295;4", U, 0, 0},
        SgrCase{"unlistedIgnored", u"", u"2;3;8;9;21;53;1", B, 0, 0}));

TEST(Sgr, ResetKeepsThePaletteIndices)
{
    ParserTest p;
    p.feed(u"\033[33;44m\033[0m");
    EXPECT_EQ(p.screen().curAttr, 0);
    EXPECT_EQ(p.screen().curFg, 3);
    EXPECT_EQ(p.screen().curBg, 4);
}

TEST(Sgr, EachScreenKeepsItsOwnState)
{
    ParserTest p;
    p.feed(u"\033[1;31m\033[?47h");
    EXPECT_EQ(p.screen().curAttr, 0);
    p.feed(u"\033[4m\033[?47l");
    EXPECT_EQ(p.screen().curAttr, B | F);
    EXPECT_EQ(p.t.alternateScreen.curAttr, U);
}

// Malformed colour forms are read whole: the text after them is written, and in the attributes
// that were set before.
TEST(Sgr, MalformedColourFormsLeaveLaterTextAlone)
{
    ParserTest p(40, 5);
    p.feed(u"\033[1;31m\033[38;2;1m\033[48:2:1:2mA\033[38:2::300:0:0m\033[38;5mB\033[38:mC");
    EXPECT_EQ(p.row(0), u"ABC");
    for (uint32_t x = 0; x < 3; ++x) {
        Cell cell = cellAt(p.screen(), x, 0);
        EXPECT_EQ(cell.attr, B | F) << x;
        EXPECT_EQ(cell.fg, 1) << x;
    }
    EXPECT_EQ(p.t.decodedQueue.size(), 0u);
}

// The nearest entry of the palette's cube and grey ramp, by squared distance.
TEST(Sgr, DirectColourTakesTheNearestPaletteEntry)
{
    const struct {
        int r, g, b;
        uint8_t index;
    } cases[] = {
        {0, 0, 0, 16},        {255, 0, 0, 196},    {0, 255, 0, 46},      {0, 0, 255, 21},      {255, 255, 0, 226},
        {0, 255, 255, 51},    {255, 0, 255, 201},  {255, 255, 255, 231}, {128, 128, 128, 244}, {8, 8, 8, 232},
        {238, 238, 238, 255}, {200, 100, 50, 167}, {100, 149, 237, 69},
    };
    for (const auto& c : cases) {
        ParserTest p;
        std::string seq =
            "\033[38;2;" + std::to_string(c.r) + ";" + std::to_string(c.g) + ";" + std::to_string(c.b) + "mX";
        p.feed(std::u16string(seq.begin(), seq.end()));
        EXPECT_EQ(cellAt(p.screen(), 0, 0).fg, c.index) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(cellAt(p.screen(), 0, 0).attr, F);
    }
}

TEST(Sgr, AppliesDirectlyToAScreen)
{
    Screen s;
    applySgr(s, {38, 5, 17, 1});
    EXPECT_EQ(s.curAttr, F | B);
    EXPECT_EQ(s.curFg, 17);
    applySgr(s, {});
    EXPECT_EQ(s.curAttr, 0);
    const std::vector<uint8_t> joined{1, 1, 1, 1, 0, 0};
    applySgr(s, {48, 2, 0, 0, 255, 4}, &joined);
    EXPECT_EQ(s.curAttr, G | U);
    EXPECT_EQ(s.curBg, 21);
}

} // namespace
} // namespace vorn::test
