// SGR: attributes, the 16 colours, their bright forms, the 256-colour palette form, direct
// colours and the underline's shapes and colour.

#include <gtest/gtest.h>

#include "core/colours.h"
#include "core/screen_check.h"
#include "core/support/parser_fixture.h"

namespace vorn::test {
namespace {

// Checks how SGR parameters become the pen and the style of the cells written with it. The table
// feeds one sequence to set a starting pen, a second under test and then a character, and compares
// that cell's resolved style with the expected one. The tests after it cover what a table row
// cannot show: palette indices left after a reset, a pen per screen, malformed forms, and the
// style table's sharing, compaction and degrading. Some of them call applySgr on a bare Screen,
// with no parser between. The one-letter constants declared before the table keep its rows short.
struct SgrCase {
    const char* name;
    std::u16string before; // SGR parameters applied first
    std::u16string params;
    uint16_t attr; // the pen's attribute bits, ATTR_EXT aside
    CellColour fg = kDefaultColour;
    CellColour bg = kDefaultColour;
    Underline underline = Underline::none;
    CellColour underlineColour = kDefaultColour;
};

// Makes gtest name a failing case by its name instead of dumping the struct's bytes.
std::ostream& operator<<(std::ostream& os, const SgrCase& c) { return os << c.name; }

class Sgr : public ::testing::TestWithParam<SgrCase> {};

// The pen and the cell written with it: attribute bits, colours and underline; ATTR_EXT exactly
// when attr, fg and bg alone cannot say it.
TEST_P(Sgr, SetsTheWrittenAttributes)
{
    const SgrCase& c = GetParam();
    ParserTest p(20, 5);
    // An empty `before` sends ESC [ m, a reset of a pen that is already plain, so such cases start
    // from the defaults. SGR does not move the cursor, so the X lands in the first cell.
    p.feed(u"\033[" + c.before + u"m\033[" + c.params + u"mX");
    const Screen& s = p.screen();
    Cell cell = cellAt(s, 0, 0);
    EXPECT_EQ(cell.ch, u'X');
    EXPECT_EQ(cell.attr, s.curAttr);
    // The table leaves ATTR_EXT out of its expected bits, so it is masked here; whether it should
    // be set is derived from the style further down.
    EXPECT_EQ(cell.attr & ~ATTR_EXT, c.attr);
    // styleOf gives the same answer for both ways a cell can hold its style, so the four checks
    // that follow need not know which one was used.
    const Style style = s.styleOf(cell);
    EXPECT_EQ(style.fg, c.fg);
    EXPECT_EQ(style.bg, c.bg);
    EXPECT_EQ(style.underline, c.underline);
    EXPECT_EQ(style.underlineColour, c.underlineColour);
    EXPECT_EQ((cell.attr & ATTR_EXT) != 0, !isPlainStyle(style));
    // Only without ATTR_EXT are the cell's fg and bg bytes palette indices. Each is compared only
    // when its ATTR_FG or ATTR_BG bit is set, because a default colour may leave an old index in
    // the byte.
    if (!(cell.attr & ATTR_EXT)) {
        if (cell.attr & ATTR_FG) {
            EXPECT_EQ(cell.fg, colourIndex(c.fg));
        }
        if (cell.attr & ATTR_BG) {
            EXPECT_EQ(cell.bg, colourIndex(c.bg));
        }
    }
}

// Attribute bits under one letter each, so that a row can join them, as in B | F for bold with a
// foreground colour.
constexpr uint16_t B = ATTR_BOLD, U = ATTR_UNDERLINE, K = ATTR_BLINK, R = ATTR_REVERSE, F = ATTR_FG, G = ATTR_BG,
                   I = ATTR_ITALIC, M = ATTR_DIM, S = ATTR_STRIKE;
// The default colour, written out in a row only where a later field has to be given.
constexpr CellColour N = kDefaultColour;
// A palette colour as the table expects it: X(1) is what 31 selects and X(8) what 90 selects.
constexpr CellColour X(uint8_t i) { return indexedColour(i); }
constexpr CellColour D(uint8_t r, uint8_t g, uint8_t b) { return directColour(r, g, b); }
constexpr Underline U1 = Underline::single, U2 = Underline::doubled, U3 = Underline::curly, U4 = Underline::dotted,
                    U5 = Underline::dashed;

// Columns are name, parameters before, parameters tested, attribute bits, foreground, background,
// underline and underline colour; those left off are defaults and are checked as such. A palette
// index keeps its low 8 bits: 300 - 256 = 44. A direct colour with a component out of range sets
// nothing but still takes its five parameters, so in 38;2;256;0;0;1 only the 1 acts, as bold. An
// unknown kind takes just itself: 38;3;1 is bold too. Colons bind a group into one item: in
// 38:5:1:4;5 the 4 is no underline, while the 5 is blink.
INSTANTIATE_TEST_SUITE_P(
    Table, Sgr,
    ::testing::Values(
        SgrCase{"emptyClears", u"1;4;5;7;31;42", u"", 0}, SgrCase{"zeroClears", u"1;4;5;7;31;42", u"0", 0},
        SgrCase{"bold", u"", u"1", B}, SgrCase{"underline", u"", u"4", U, N, N, U1}, SgrCase{"blink", u"", u"5", K},
        SgrCase{"reverse", u"", u"7", R}, SgrCase{"allFour", u"", u"1;4;5;7", B | U | K | R, N, N, U1},
        SgrCase{"boldOff", u"1;4", u"22", U, N, N, U1}, SgrCase{"underlineOff", u"1;4", u"24", B},
        SgrCase{"blinkOff", u"5;7", u"25", R}, SgrCase{"reverseOff", u"5;7", u"27", K},
        SgrCase{"foreground", u"", u"31", F, X(1)}, SgrCase{"foreground37", u"", u"37", F, X(7)},
        SgrCase{"background", u"", u"40", G, N, X(0)}, SgrCase{"background47", u"", u"47", G, N, X(7)},
        SgrCase{"brightForeground", u"", u"90", F, X(8)}, SgrCase{"brightForegroundWithBold", u"1", u"91", B | F, X(9)},
        SgrCase{"brightBackground", u"", u"107", G, N, X(15)},
        SgrCase{"defaultForeground", u"31;41", u"39", G, N, X(1)},
        SgrCase{"defaultBackground", u"31;41", u"49", F, X(1)}, SgrCase{"palette256", u"", u"38;5;196", F, X(196)},
        SgrCase{"palette256Background", u"", u"48;5;21", G, N, X(21)},
        SgrCase{"paletteLow8Bits", u"", u"38;5;300", F, X(44)},
        SgrCase{"paletteThenMore", u"", u"38;5;196;4", F | U, X(196), N, U1},
        // Direct colours are kept exactly and consume all five parameters.
        SgrCase{"directColour", u"", u"38;2;1;2;3", F, D(1, 2, 3)},
        SgrCase{"directBackground", u"", u"48;2;4;5;3", G, N, D(4, 5, 3)},
        SgrCase{"directThenMore", u"", u"38;2;255;0;0;4", F | U, D(255, 0, 0), N, U1},
        SgrCase{"directBoth", u"", u"38;2;0;0;255;48;2;128;128;128", F | G, D(0, 0, 255), D(128, 128, 128)},
        SgrCase{"directBlack", u"", u"38;2;0;0;0", F, D(0, 0, 0)},
        SgrCase{"directThenIndexed", u"38;2;1;2;3;48;2;4;5;6", u"31", F | G, X(1), D(4, 5, 6)},
        SgrCase{"indexedAfterDirectIsPlain", u"38;2;1;2;3", u"34", F, X(4)},
        SgrCase{"directDefaulted", u"38;2;1;2;3;1", u"39", B}, SgrCase{"directReset", u"38;2;1;2;3;1", u"0", 0},
        SgrCase{"directKeptByAttributes", u"38;2;1;2;3", u"1;3;7;27", F | B | I, D(1, 2, 3)},
        SgrCase{"paletteWithoutIndex", u"", u"38;5", 0}, SgrCase{"directCutShort", u"1", u"38;2;255;0", B},
        SgrCase{"directAlone", u"4", u"38", U, N, N, U1}, SgrCase{"directOutOfRange", u"", u"38;2;256;0;0;1", B},
        SgrCase{"directNegative", u"", u"48;2;0;4294967295;0;4", U, N, N, U1},
        SgrCase{"otherColourSpaceConsumesItsKind", u"", u"38;3;1", B},
        SgrCase{"colonPalette", u"", u"38:5:196", F, X(196)},
        SgrCase{"colonDirect", u"", u"38:2:255:0:0", F, D(255, 0, 0)},
        SgrCase{"colonDirectWithColourSpace", u"", u"38:2::0:255:0", F, D(0, 255, 0)},
        SgrCase{"colonDirectNamedColourSpace", u"", u"48:2:1:0:0:255", G, N, D(0, 0, 255)},
        SgrCase{"colonBeforeSemicolon", u"", u"38:2::255:0:0;4", F | U, D(255, 0, 0), N, U1},
        SgrCase{"colonGroupIsOneItem", u"", u"38:5:1:4;5", F | K, X(1)},
        SgrCase{"colonCutShort", u"", u"38:2:255:0;1", B},
        SgrCase{"colonEmptyLastComponent", u"", u"38:2:0:0:", F, D(0, 0, 0)},
        SgrCase{"colonOtherGroupIgnored", u"", u"1:3;9", S}, SgrCase{"colonPaletteWithoutIndex", u"", u"48:5;7", R},
        SgrCase{"emptyParameterIsZero", u"", u"1;;4", U, N, N, U1}, SgrCase{"beyond107Skipped", u"", u"108;1;255", B},
        SgrCase{"negativeSkipped", u"", u"4294967295;4", U, N, N, U1}, SgrCase{"unlistedIgnored", u"", u"8;53;1", B},
        // Italic, dim and strike-through, and what ends them.
        SgrCase{"italic", u"", u"3", I}, SgrCase{"dim", u"", u"2", M}, SgrCase{"strike", u"", u"9", S},
        SgrCase{"italicOff", u"3;9", u"23", S}, SgrCase{"strikeOff", u"3;9", u"29", I},
        SgrCase{"normalIntensityEndsBoldAndDim", u"1;2;3", u"22", I},
        SgrCase{"zeroEndsTheNewOnes", u"2;3;9;21;58;5;1", u"0", 0},
        // The underline's shapes and colour.
        SgrCase{"doubleUnderline", u"", u"21", U, N, N, U2}, SgrCase{"colonSingle", u"", u"4:1", U, N, N, U1},
        SgrCase{"colonDouble", u"", u"4:2", U, N, N, U2}, SgrCase{"curly", u"", u"4:3", U, N, N, U3},
        SgrCase{"dotted", u"", u"4:4", U, N, N, U4}, SgrCase{"dashed", u"", u"4:5", U, N, N, U5},
        SgrCase{"colonNone", u"4:3", u"4:0", 0}, SgrCase{"unknownShapeIgnored", u"4:3", u"4:6", U, N, N, U3},
        SgrCase{"underlineOffEndsCurly", u"4:3;1", u"24", B},
        SgrCase{"plainUnderlineAfterCurly", u"4:3", u"4", U, N, N, U1},
        SgrCase{"underlineColourIndexed", u"4:3", u"58;5;196", U, N, N, U3, X(196)},
        SgrCase{"underlineColourDirect", u"4", u"58;2;255;0;0", U, N, N, U1, D(255, 0, 0)},
        SgrCase{"underlineColourColon", u"4:3", u"58:2::1:2:3", U, N, N, U3, D(1, 2, 3)},
        SgrCase{"underlineColourWithoutUnderline", u"", u"58:5:9", 0, N, N, Underline::none, X(9)},
        SgrCase{"underlineColourReset", u"4:3;58;5;1", u"59", U, N, N, U3},
        SgrCase{"everything", u"", u"1;2;3;4:3;5;7;9;38;2;1;2;3;48;5;17;58;2;9;8;7", B | M | I | U | K | R | S | F | G,
                D(1, 2, 3), X(17), U3, D(9, 8, 7)}));

// A reset clears the attribute bits but leaves the index bytes: 33 stored 3 and 44 stored 4, and
// both stay. With ATTR_FG and ATTR_BG clear they no longer select a colour.
TEST(Sgr, ResetKeepsThePaletteIndices)
{
    ParserTest p;
    p.feed(u"\033[33;44m\033[0m");
    EXPECT_EQ(p.screen().curAttr, 0);
    EXPECT_EQ(p.screen().curFg, 3);
    EXPECT_EQ(p.screen().curBg, 4);
}

// Switching screens neither carries the pen over nor resets the one left behind. The alternate
// screen starts plain although the primary is bold and red, and each finds its own pen again.
TEST(Sgr, EachScreenKeepsItsOwnState)
{
    ParserTest p;
    p.feed(u"\033[1;31m\033[?47h");
    EXPECT_EQ(p.screen().curAttr, 0);
    p.feed(u"\033[4m\033[?47l");
    EXPECT_EQ(p.screen().curAttr, B | F);
    // The alternate screen is no longer the current one here, so it is reached through the
    // terminal.
    EXPECT_EQ(p.t.alternateScreen.curAttr, U);
}

// Malformed colour forms are read whole: the text after them is written, and in the attributes
// that were set before.
TEST(Sgr, MalformedColourFormsLeaveLaterTextAlone)
{
    ParserTest p(40, 5);
    // In order: a direct colour with one component, a colon form with two, one with 300 out of
    // range, a palette form without an index, and a 38 followed by an empty part. None may change
    // the pen or let its numbers act as attributes of their own.
    p.feed(u"\033[1;31m\033[38;2;1m\033[48:2:1:2mA\033[38:2::300:0:0m\033[38;5mB\033[38:mC");
    EXPECT_EQ(p.row(0), u"ABC");
    for (uint32_t x = 0; x < 3; ++x) {
        Cell cell = cellAt(p.screen(), x, 0);
        // The whole attr is compared, so this also shows that ATTR_EXT is off: no direct colour
        // was taken from the broken forms.
        EXPECT_EQ(cell.attr, B | F) << x;
        EXPECT_EQ(cell.fg, 1) << x;
    }
    // Nothing waits for more input: a malformed sequence is complete once its final m has come.
    EXPECT_EQ(p.t.decodedQueue.size(), 0u);
}

// The nearest entry of the palette's cube and grey ramp, by squared distance: what a direct colour
// degrades to when its screen's style table is full.
TEST(Sgr, NearestPaletteEntry)
{
    // The cube's levels are 0, 95, 135, 175, 215 and 255, and the grey ramp is 8 + 10 * n from
    // entry 232. For 200,100,50 the nearest levels are 215, 95 and 95, numbers 4, 1 and 1, so the
    // entry is 16 + 36 * 4 + 6 * 1 + 1 = 167. The grey 128 is on the ramp exactly at n = 12, which
    // gives 244. Black gives 16, the cube's first entry, not one of the 16 basic colours.
    const struct {
        int r, g, b;
        uint8_t index;
    } cases[] = {
        {0, 0, 0, 16},        {255, 0, 0, 196},    {0, 255, 0, 46},      {0, 0, 255, 21},      {255, 255, 0, 226},
        {0, 255, 255, 51},    {255, 0, 255, 201},  {255, 255, 255, 231}, {128, 128, 128, 244}, {8, 8, 8, 232},
        {238, 238, 238, 255}, {200, 100, 50, 167}, {100, 149, 237, 69},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nearestPaletteIndex(uint8_t(c.r), uint8_t(c.g), uint8_t(c.b)), c.index)
            << c.r << "," << c.g << "," << c.b;
}

// One style entry per distinct style: the same colour again reuses its entry.
TEST(Sgr, EqualStylesShareOneEntry)
{
    ParserTest p(20, 5);
    p.feed(u"\033[38;2;1;2;3mA\033[38;2;4;5;6mB\033[38;2;1;2;3mC\033[1mD");
    const Screen& s = p.screen();
    // One entry for 1,2,3 and one for 4,5,6. D's bold is kept in the attribute bits, so it adds no
    // third entry.
    EXPECT_EQ(s.styles.size(), 2u);
    Cell a = cellAt(s, 0, 0), c = cellAt(s, 2, 0), d = cellAt(s, 3, 0);
    // A and C have the same direct colour, so their fg and bg bytes must match: two entries for
    // one style would give them different bytes.
    EXPECT_EQ(a.fg, c.fg);
    EXPECT_EQ(a.bg, c.bg);
    EXPECT_EQ(s.styleOf(d).fg, directColour(1, 2, 3));
    EXPECT_TRUE(d.attr & ATTR_BOLD);
}

// A full table first drops the styles no cell uses; when every entry is in use, a new style
// degrades to the nearest palette entry and a single underline.
TEST(Sgr, AFullStyleTableCompactsThenDegrades)
{
    Screen s;
    // The second half writes a cell for each style it adds, so the page has to be large: 256 * 256
    // is 65536 cells.
    s.resize(256, 256);
    for (uint32_t i = 0; i < StyleTable::kCapacity; ++i) {
        Style style;
        // The counter spread over the three components gives each step a colour of its own, so no
        // two steps share an entry: i = 258 gives 0,1,2.
        style.fg = directColour(uint8_t(i >> 16), uint8_t(i >> 8), uint8_t(i));
        s.setPen(0, style); // never written
    }
    EXPECT_EQ(s.styles.size(), size_t(StyleTable::kCapacity));
    applySgr(s, {38, 2, 9, 9, 9});
    // ATTR_EXT shows that the colour was kept exactly, in an entry that compaction freed, and was
    // not degraded to the palette.
    EXPECT_TRUE(s.curAttr & ATTR_EXT);
    EXPECT_EQ(s.penStyle().fg, directColour(9, 9, 9));
    EXPECT_EQ(s.styles.size(), 2u); // the pen's last style and the new one

    // Runs until the table is full instead of counting to the capacity, because entries are left
    // from the first half. These styles differ in the background, so they match none of the
    // earlier foreground ones, and the character written in each keeps it in use.
    for (uint32_t i = 0; s.styles.size() < StyleTable::kCapacity; ++i) {
        Style style;
        style.bg = directColour(uint8_t(i >> 16), uint8_t(i >> 8), uint8_t(i));
        s.setPen(0, style);
        s.writeChar(u'x', s.curAttr);
    }
    // What cannot be stored is reduced to what a cell can say by itself. 255,0,0 becomes 16 + 36 *
    // 5 = 196, the underline stays as a single one, and its colour is lost. The exact match of
    // curAttr shows that ATTR_EXT is off.
    applySgr(s, {0, 38, 2, 255, 0, 0, 4, 58, 5, 1});
    EXPECT_EQ(s.curAttr, ATTR_FG | ATTR_UNDERLINE);
    EXPECT_EQ(s.curFg, 196);
    EXPECT_EQ(s.penStyle().underline, Underline::single);
    std::vector<ScreenFault> faults;
    // The screen's own consistency is checked as well, since compaction and degrading both touch
    // the styles that cells refer to.
    EXPECT_TRUE(checkScreen(s, &faults)) << faultText(faults);
}

TEST(Sgr, AppliesDirectlyToAScreen)
{
    Screen s;
    applySgr(s, {38, 5, 17, 1});
    EXPECT_EQ(s.curAttr, F | B);
    EXPECT_EQ(s.curFg, 17);
    // An empty list acts as a single 0, just as ESC [ m does.
    applySgr(s, {});
    EXPECT_EQ(s.curAttr, 0);
    // One flag for each parameter, set where a colon joins it to the next. The list below
    // therefore reads as 48:2:0:0:255;4, a direct blue background and then a separate underline.
    const std::vector<uint8_t> joined{1, 1, 1, 1, 0, 0};
    applySgr(s, {48, 2, 0, 0, 255, 4}, &joined);
    EXPECT_EQ(s.curAttr, G | U | ATTR_EXT);
    EXPECT_EQ(s.penStyle().bg, directColour(0, 0, 255));
}

} // namespace
} // namespace vorn::test
