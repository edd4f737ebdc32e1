// Control sequences: reading them, and every final without marker that acts on the screen.

#include <gtest/gtest.h>

#include "core/support/parser_fixture.h"

namespace vorn::test {
namespace {

// The cursor position expected afterwards is counted from 0, while the sequences count rows and
// columns from 1.
struct CsiCase {
    const char* name;
    std::u16string setup; // fed first, on a 20 by 5 page holding "abcdefghij" on every row
    std::u16string input;
    std::vector<std::u16string> rows; // the first rows afterwards; empty: not checked
    uint32_t curX;
    uint32_t curY;
};

// Lets GoogleTest name the case in a failure instead of dumping its bytes.
std::ostream& operator<<(std::ostream& os, const CsiCase& c) { return os << c.name; }

// The last row has no line break, since a fifth one would scroll the page. The closing CSI H
// brings the cursor home, so a setup starts from a known place.
const std::u16string kFill = u"abcdefghij\r\nabcdefghij\r\nabcdefghij\r\nabcdefghij\r\nabcdefghij\033[H";

class CsiFinals : public ::testing::TestWithParam<CsiCase> {};

TEST_P(CsiFinals, Act)
{
    const CsiCase& c = GetParam();
    ParserTest p(20, 5);
    p.feed(kFill);
    p.feed(c.setup);
    p.feed(c.input);
    // Only the rows listed are compared. row() leaves out trailing blanks but keeps leading ones,
    // so an erased row is the empty string and "ab" stands for a row 20 columns wide.
    for (size_t y = 0; y < c.rows.size(); ++y)
        EXPECT_EQ(p.row(uint32_t(y)), c.rows[y]) << "row " << y;
    EXPECT_EQ(p.screen().curX, c.curX);
    EXPECT_EQ(p.screen().curY, c.curY);
    // These finals send nothing back, and no part of a sequence may stay queued.
    EXPECT_EQ(p.replies(), "");
    EXPECT_EQ(p.t.decodedQueue.size(), 0u);
}

const std::u16string kAt23 = u"\033[3;4H"; // row 2, column 3

// A missing or zero parameter counts as 1, and moves stop at the page's edges. Tab stops are 8
// columns apart: two tabs from column 3 lead to 8 and then 16. In negativeColumnClamps, 4294967295
// wraps to -1 and the cursor lands in the last column, not the first. The 20 nines of
// hugeCountClamps wrap to 1661992959, which is still positive, so that move stops at the bottom
// row. A line feed in the place of the final is swallowed and does not move the cursor down.
INSTANTIATE_TEST_SUITE_P(
    Cursor, CsiFinals,
    ::testing::Values(
        CsiCase{"cupHome", kAt23, u"\033[H", {}, 0, 0}, CsiCase{"cupZeroZero", kAt23, u"\033[0;0H", {}, 0, 0},
        CsiCase{"cupColumnOnly", kAt23, u"\033[;5H", {}, 4, 0}, CsiCase{"cupRowOnly", kAt23, u"\033[5;H", {}, 0, 4},
        CsiCase{"cupClamps", u"", u"\033[99;99H", {}, 19, 4}, CsiCase{"hvp", u"", u"\033[2;3f", {}, 2, 1},
        CsiCase{"cuu", kAt23, u"\033[2A", {}, 3, 0}, CsiCase{"cuuDefault", kAt23, u"\033[A", {}, 3, 1},
        CsiCase{"cuuZeroIsOne", kAt23, u"\033[0A", {}, 3, 1}, CsiCase{"cuuStopsAtTop", kAt23, u"\033[9A", {}, 3, 0},
        CsiCase{"cud", kAt23, u"\033[B", {}, 3, 3}, CsiCase{"cuf", kAt23, u"\033[5C", {}, 8, 2},
        CsiCase{"cufStopsAtRightEdge", kAt23, u"\033[500C", {}, 19, 2}, CsiCase{"cub", kAt23, u"\033[2D", {}, 1, 2},
        CsiCase{"cnl", kAt23, u"\033[2E", {}, 0, 4}, CsiCase{"cpl", kAt23, u"\033[F", {}, 0, 1},
        CsiCase{"cha", kAt23, u"\033[7G", {}, 6, 2}, CsiCase{"hpa", kAt23, u"\033[7`", {}, 6, 2},
        CsiCase{"hpr", kAt23, u"\033[2a", {}, 5, 2}, CsiCase{"vpa", kAt23, u"\033[5d", {}, 3, 4},
        CsiCase{"vprIsDown", kAt23, u"\033[2e", {}, 3, 4}, CsiCase{"hpbIsLeft", kAt23, u"\033[2j", {}, 1, 2},
        CsiCase{"vpbIsUp", kAt23, u"\033[2k", {}, 3, 0}, CsiCase{"cht", kAt23, u"\033[2I", {}, 16, 2},
        CsiCase{"cbt", u"\033[14G", u"\033[Z", {}, 8, 0},
        CsiCase{"saveRestore", kAt23, u"\033[s\033[H\033[u", {}, 3, 2},
        // A digit string past 32 bits wraps: 4294967298 is 2.
        CsiCase{"wrappedParameter", u"", u"\033[4294967298B", {}, 0, 2},
        // 2147483648 wraps to the most negative value; moving up by it stops at the top.
        CsiCase{"mostNegativeUp", kAt23, u"\033[2147483648A", {}, 3, 0},
        CsiCase{"mostNegativeDown", kAt23, u"\033[2147483648B", {}, 3, 0},
        CsiCase{"negativeColumnClamps", kAt23, u"\033[4294967295G", {}, 19, 2},
        CsiCase{"hugeCountClamps", kAt23, u"\033[99999999999999999999B", {}, 3, 4},
        CsiCase{"unknownFinalIgnored", kAt23, u"\033[5y\033[5~\033[5\x7f", {}, 3, 2},
        CsiCase{"controlAsFinalIsConsumed", kAt23, u"\033[5\n", {}, 3, 2}));

// Erasing and shifting leave the cursor where it was. Erasing up to the cursor includes its own
// cell, so from column 2 three cells go blank. The page is wider than the text, so two inserted
// cells push nothing off the right edge. The dl case prints an x at the top afterwards to show
// that deleting row 3 moved only the rows below it.
INSTANTIATE_TEST_SUITE_P(
    Edit, CsiFinals,
    ::testing::Values(
        CsiCase{"ich", u"\033[3G", u"\033[2@", {u"ab  cdefghij"}, 2, 0},
        CsiCase{"ichDefault", u"\033[3G", u"\033[@", {u"ab cdefghij"}, 2, 0},
        CsiCase{"dch", u"\033[3G", u"\033[2P", {u"abefghij"}, 2, 0},
        CsiCase{"ech", u"\033[3G", u"\033[2X", {u"ab  efghij"}, 2, 0},
        CsiCase{"elToEnd", u"\033[3G", u"\033[K", {u"ab", u"abcdefghij"}, 2, 0},
        CsiCase{"elToCursor", u"\033[3G", u"\033[1K", {u"   defghij"}, 2, 0},
        CsiCase{"elAll", u"\033[3G", u"\033[2K", {u"", u"abcdefghij"}, 2, 0},
        CsiCase{"elOtherModeIgnored", u"\033[3G", u"\033[3K", {u"abcdefghij"}, 2, 0},
        CsiCase{"edToEnd", u"\033[2;3H", u"\033[J", {u"abcdefghij", u"ab", u"", u"", u""}, 2, 1},
        CsiCase{"edToCursor", u"\033[2;3H", u"\033[1J", {u"", u"   defghij", u"abcdefghij"}, 2, 1},
        CsiCase{"edAll", u"\033[2;3H", u"\033[2J", {u"", u"", u"", u"", u""}, 2, 1},
        CsiCase{"il", u"\033[2;3H", u"\033[L", {u"abcdefghij", u"", u"abcdefghij"}, 2, 1},
        CsiCase{"dl",
                u"\033[4;3H",
                u"\033[M\033[Hx",
                {u"xbcdefghij", u"abcdefghij", u"abcdefghij", u"abcdefghij", u""},
                1,
                0},
        CsiCase{"suScrollsUp", u"x\033[H", u"\033[2S", {u"abcdefghij", u"abcdefghij", u"abcdefghij", u"", u""}, 0, 0},
        CsiCase{"sdScrollsDown", u"x\033[H", u"\033[T", {u"", u"xbcdefghij"}, 0, 0},
        CsiCase{"insertMode", u"\033[3G\033[4h", u"xy\033[4l", {u"abxycdefghij"}, 4, 0},
        CsiCase{"resetModeStopsInserting", u"\033[4h\033[4l", u"xy", {u"xycdefghij"}, 2, 0},
        CsiCase{"smOtherNumberIgnored", u"\033[20h", u"xy", {u"xycdefghij"}, 2, 0},
        CsiCase{"smEmptyIgnored", u"\033[h", u"xy", {u"xycdefghij"}, 2, 0}));

TEST(CsiFinals, InsertModeExampleLeavesAbxyz)
{
    ParserTest p(20, 5);
    // The carriage return puts the cursor back on the x without erasing, so a and b each push
    // "xyz" one column to the right.
    p.feed(u"xyz\r\033[4hab");
    EXPECT_EQ(p.row(0), u"abxyz");
}

TEST(CsiFinals, ScrollRegion)
{
    ParserTest p(20, 24);
    Screen& s = p.screen();
    // The region is stored counted from 0 with its bottom row included, so 5;10 becomes 4 and 9.
    // Setting it also sends the cursor home, which is why it is moved away first.
    p.feed(u"\033[3;3H\033[5;10r");
    EXPECT_EQ(s.region_top, 4u);
    EXPECT_EQ(s.region_btm, 9u);
    EXPECT_EQ(s.curX, 0u);
    EXPECT_EQ(s.curY, 0u);

    p.feed(u"\033[3;3H\033[10;5r"); // top not above bottom: no region
    // A bottom of 0 stands for no region. The cursor goes home even though the margins were not
    // accepted.
    EXPECT_EQ(s.region_btm, 0u);
    EXPECT_EQ(s.curY, 0u);

    // A valid region is set first, so the empty command has something to remove.
    p.feed(u"\033[5;10r\033[3;3H\033[r");
    EXPECT_EQ(s.region_top, 0u);
    EXPECT_EQ(s.region_btm, 0u);
    EXPECT_EQ(s.curX, 0u);
    EXPECT_EQ(s.curY, 0u);

    // Only the top is given: 20 becomes 19, and the bottom is 23, the last of the 24 rows.
    p.feed(u"\033[20r"); // bottom defaults to the last row
    EXPECT_EQ(s.region_top, 19u);
    EXPECT_EQ(s.region_btm, 23u);
}

TEST(CsiFinals, RegionDoesNotLimitCursorUpAndDown)
{
    ParserTest p(20, 10);
    // The region is rows 2 to 5 and the cursor starts inside it on row 3. Nine down would be row
    // 12 and is held at the page's last row, 9, instead of the region's bottom.
    p.feed(u"\033[3;6r\033[4;1H\033[9B");
    EXPECT_EQ(p.screen().curY, 9u);
    p.feed(u"\033[9A");
    EXPECT_EQ(p.screen().curY, 0u);
}

// ESC [ n SP q: 0 to 2 block, 3 and 4 underline, 5 and 6 bar; other values change nothing.
TEST(CursorShapes, SetByDecscusr)
{
    // The second half of the table must leave the shape alone: a value out of range, one that
    // wraps to -1, a ? marker, a colon sub-parameter, a second space and a capital Q.
    const struct {
        const char16_t* seq;
        CursorShape shape;
    } cases[] = {
        {u"\033[ q", CursorShape::block},       {u"\033[0 q", CursorShape::block},
        {u"\033[1 q", CursorShape::block},      {u"\033[2 q", CursorShape::block},
        {u"\033[3 q", CursorShape::underline},  {u"\033[4 q", CursorShape::underline},
        {u"\033[5 q", CursorShape::bar},        {u"\033[6 q", CursorShape::bar},
        {u"\033[7 q", CursorShape::underline},  {u"\033[4294967295 q", CursorShape::underline},
        {u"\033[?5 q", CursorShape::underline}, {u"\033[5:1 q", CursorShape::underline},
        {u"\033[5  q", CursorShape::underline}, {u"\033[5 Q", CursorShape::underline},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        const auto& c = cases[i];
        ParserTest p;
        // Starts from underline, which is neither the shape of the low values nor that of 5 and 6.
        // A sequence that is wrongly accepted or wrongly ignored therefore shows.
        p.feed(u"\033[3 qa");
        p.feed(c.seq);
        p.feed(u"b");
        EXPECT_EQ(p.t.cursorShape, c.shape) << "case " << i;
        EXPECT_EQ(p.row(0), u"ab"); // consumed whole
    }
}

// Sequences of other terminals' vocabularies are read whole and leave no trace.
class ForeignSequences : public ::testing::TestWithParam<const char16_t*> {};

TEST_P(ForeignSequences, AreConsumedWhole)
{
    ParserTest p(20, 5);
    // Sets bold and red first, because many of the sequences end in m. If one were taken for a
    // plain colour or attribute command, the saved attribute or colour 1 would change.
    p.feed(u"\033[1;31mab");
    Screen& s = p.screen();
    uint16_t attr = s.curAttr;
    p.feed(GetParam());
    p.feed(u"x");
    // Also shows that the cursor did not move: "\033[3:1H", read as a cursor position, would put
    // the x on another row.
    EXPECT_EQ(p.row(0), u"abx");
    EXPECT_EQ(p.row(1), u"");
    EXPECT_EQ(s.curAttr, attr);
    EXPECT_EQ(s.curFg, 1);
    // Compared as a whole, so a mode that is switched on shows as well as one that is lost.
    // "\033[?25:1l" would clear the visible cursor if its colon part were skipped.
    EXPECT_EQ(p.t.modes, uint32_t(MODE_CURSOR_VISIBLE | MODE_SCROLL_ON_KEYPRESS));
    EXPECT_EQ(p.replies(), "");
    EXPECT_EQ(p.t.decodedQueue.size(), 0u);
}

// Most entries end in a final that works in its plain form; a marker, an intermediate byte or a
// colon makes it a different sequence. "\033[>1$c" and "\033[=c" would otherwise send a reply,
// which the test does not allow. In the last entry a digit follows the intermediate bytes, and
// reading still has to go on to the H.
INSTANTIATE_TEST_SUITE_P(Table, ForeignSequences,
                         ::testing::Values(u"\033[>4;2m", // modifyOtherKeys
                                           u"\033[>4;m", u"\033[>4m", u"\033[0%m",
                                           u"\033[2\"q", // character protection
                                           u"\033[1:3m", // colon sub-parameters of a plain value
                                           u"\033[3:1H", u"\033[?25:1l", u"\033[<1m", u"\033[=5c", u"\033[=c",
                                           u"\033[>1$c", u"\033[1?h", u"\033[?1;2$y",
                                           u"\033[!p", // soft reset
                                           u"\033[$ 5H"));

TEST(ForeignSequences, DeviceAttributesStillAnswer)
{
    ParserTest p;
    // The parameters do not matter here: none, 0 and 1;2 each bring the same reply. The
    // intermediate $ in the table above is what turns such a query into a foreign one.
    p.feed(u"\033[>c\033[>0c\033[>1;2c");
    std::string one = "\033[>82;20027;0c";
    EXPECT_EQ(p.replies(), one + one + one);
}

} // namespace
} // namespace vorn::test
