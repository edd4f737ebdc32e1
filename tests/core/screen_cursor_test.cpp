// Writing characters, auto-wrap and cursor movement with its clamping.

#include <gtest/gtest.h>

#include <functional>

#include "core/screen.h"
#include "core/support/screen_check.h"

namespace vorn {
namespace {

using test::pageRows;
using test::shape;
using test::write;

// Screen's own methods are called directly, without the parser, to check where characters land and
// where the cursor ends up. The state behind most tests is wrapPending: filling the last column
// leaves the cursor there with the flag set, and only the next character moves to a new row.
// Cursor moves clear the flag, while restoreCursor and moves by zero keep it. The writing tests
// share an 80 by 24 page with scrollback, the moves run from a table of cases, and most tests end
// by checking the Screen's invariants.
class ScreenWrite : public ::testing::Test {
protected:
    void SetUp() override { shape(s, 80, 24, 100); }
    Screen s;
};

TEST_F(ScreenWrite, WritesTheCurrentColoursAndTheGivenAttribute)
{
    // The colours come from the Screen and the attribute from the argument, so the cell has to
    // combine the two.
    s.curFg = 3;
    s.curBg = 4;
    s.writeChar(u'a', ATTR_BOLD | ATTR_FG | ATTR_BG);
    EXPECT_EQ(s.pageLine(0)->cells[0], (Cell{u'a', ATTR_BOLD | ATTR_FG | ATTR_BG, 3, 4}));
    EXPECT_EQ(s.curX, 1u);
    EXPECT_SOUND(s);
}

TEST_F(ScreenWrite, FullRowLeavesAPendingWrapAndTheNextCharacterWraps)
{
    write(s, std::u16string(80, u'x'));
    // The cursor stays on column 79 and never reaches 80. The y then wraps first and is written at
    // column 0 of row 1, which leaves the cursor at column 1.
    EXPECT_EQ(s.curX, 79u);
    EXPECT_TRUE(s.wrapPending);
    EXPECT_SOUND(s);
    write(s, u"y");
    EXPECT_EQ(s.curY, 1u);
    EXPECT_EQ(s.curX, 1u);
    EXPECT_FALSE(s.wrapPending);
    EXPECT_EQ(pageRows(s)[1], "y");
    EXPECT_EQ(pageRows(s)[0], std::string(80, 'x'));
    EXPECT_SOUND(s);
}

TEST_F(ScreenWrite, CarriageReturnCancelsThePendingWrap)
{
    write(s, std::u16string(80, u'x'));
    // Without the cancelled wrap, the y would go to row 1; here it replaces the first x.
    s.setCol(0);
    EXPECT_FALSE(s.wrapPending);
    write(s, u"y");
    EXPECT_EQ(s.curY, 0u);
    EXPECT_EQ(pageRows(s)[0], "y" + std::string(79, 'x'));
}

TEST_F(ScreenWrite, RestoreCursorKeepsThePendingWrap)
{
    // Saved at column 0 with no wrap pending. Restoring brings back the position but leaves the
    // flag as the full row set it, so the y goes to row 1 and not over the first x.
    s.saveCursor();
    write(s, std::u16string(80, u'x'));
    s.restoreCursor();
    EXPECT_TRUE(s.wrapPending);
    EXPECT_EQ(s.curX, 0u);
    write(s, u"y"); // wraps from the restored position
    EXPECT_EQ(s.curY, 1u);
    EXPECT_SOUND(s);
}

TEST_F(ScreenWrite, WrapOnTheBottomRowScrolls)
{
    s.setRow(23);
    // Eighty characters fill the bottom row and the 81st wraps. There is no row below, so the page
    // scrolls by one: 24 Lines become 25, pageTop goes to 1 and the cursor stays on row 23.
    write(s, std::u16string(81, u'z'));
    EXPECT_EQ(s.curY, 23u);
    EXPECT_EQ(s.nbLines(), 25u);
    EXPECT_EQ(s.pageTop, 1u);
    EXPECT_EQ(pageRows(s)[23], "z");
    EXPECT_SOUND(s);
}

TEST_F(ScreenWrite, WideCharacterSplitsAcrossTheLastColumn)
{
    // Each half is written by its own call and takes one column. The left half fills column 79 and
    // the right half wraps like any other character; the pair is not moved to the next row
    // together.
    s.setCol(79);
    s.writeChar(0x3042, ATTR_WIDE);
    s.writeChar(0x3042, ATTR_WIDE_RIGHT);
    EXPECT_EQ(s.pageLine(0)->cells[79].attr, ATTR_WIDE);
    EXPECT_EQ(s.pageLine(1)->cells[0], (Cell{0x3042, ATTR_WIDE_RIGHT, 0, 0}));
    EXPECT_SOUND(s);
}

TEST_F(ScreenWrite, NarrowOverEitherHalfLeavesTheOtherHalf)
{
    // Two wide characters fill columns 0 to 3. The a replaces the left half of the first and the b
    // the right half of the second, and the halves at columns 1 and 2 must stay as they were.
    s.writeChar(0x3042, ATTR_WIDE);
    s.writeChar(0x3042, ATTR_WIDE_RIGHT);
    s.writeChar(0x3044, ATTR_WIDE);
    s.writeChar(0x3044, ATTR_WIDE_RIGHT);
    s.setCol(0);
    write(s, u"a");
    s.setCol(3);
    write(s, u"b");
    const auto& cells = s.pageLine(0)->cells;
    EXPECT_EQ(cells[1], (Cell{0x3042, ATTR_WIDE_RIGHT, 0, 0}));
    EXPECT_EQ(cells[2], (Cell{0x3044, ATTR_WIDE, 0, 0}));
    EXPECT_EQ(cells[3].ch, u'b');
}

TEST_F(ScreenWrite, InsertModeShiftsTheRowRight)
{
    write(s, u"abc");
    s.setCol(1);
    s.insertMode = true;
    // Each character pushes the rest of the row along: "abc" becomes "aXbc" and then "aXYbc", with
    // the cursor after the Y.
    write(s, u"XY");
    EXPECT_EQ(pageRows(s)[0], "aXYbc");
    EXPECT_EQ(s.curX, 3u);
    EXPECT_SOUND(s);
}

// One cursor operation from a starting position on a 80x24 page.
struct MoveCase {
    const char* name;
    // The starting column and row, both counted from 0.
    uint32_t x, y;
    std::function<void(Screen&)> op;
    uint32_t wantX, wantY;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class ScreenMove : public ::testing::TestWithParam<MoveCase> {};

TEST_P(ScreenMove, LandsWhereExpectedAndClearsThePendingWrap)
{
    const MoveCase& c = GetParam();
    Screen s;
    shape(s, 80, 24);
    s.setRow(c.y);
    s.setCol(c.x);
    // Set by hand, and only after the positioning, because setRow and setCol clear it themselves.
    s.wrapPending = true;
    c.op(s);
    EXPECT_EQ(s.curX, c.wantX);
    EXPECT_EQ(s.curY, c.wantY);
    EXPECT_FALSE(s.wrapPending);
    EXPECT_SOUND(s);
}

// Tab stops are 8 columns apart: from 13 the next is 16 and then 24, and going back it is 8 and
// then 0. With no stop left, the cursor ends on column 79 or 0. The absolute setters take unsigned
// values, so a negative one becomes huge and clamps to the far edge. The INT32_MAX and INT32_MIN
// cases guard the arithmetic: 5 + INT32_MAX does not fit in 32 signed bits, yet the move must
// still clamp.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenMove,
    ::testing::Values(MoveCase{"setColClamps", 5, 3, [](Screen& s) { s.setCol(200); }, 79, 3},
                      MoveCase{"setColNegativeIsHuge", 5, 3, [](Screen& s) { s.setCol(uint32_t(-1)); }, 79, 3},
                      MoveCase{"setRowClamps", 5, 3, [](Screen& s) { s.setRow(99); }, 5, 23},
                      MoveCase{"setRowNegativeIsHuge", 5, 3, [](Screen& s) { s.setRow(uint32_t(-5)); }, 5, 23},
                      MoveCase{"moveColRight", 5, 3, [](Screen& s) { s.moveCol(10); }, 15, 3},
                      MoveCase{"moveColRightClamps", 5, 3, [](Screen& s) { s.moveCol(INT32_MAX); }, 79, 3},
                      MoveCase{"moveColLeft", 5, 3, [](Screen& s) { s.moveCol(-2); }, 3, 3},
                      MoveCase{"moveColLeftPastZero", 5, 3, [](Screen& s) { s.moveCol(-6); }, 0, 3},
                      MoveCase{"moveColMostNegative", 5, 3, [](Screen& s) { s.moveCol(INT32_MIN); }, 0, 3},
                      MoveCase{"moveRowDown", 5, 3, [](Screen& s) { s.moveRow(4); }, 5, 7},
                      MoveCase{"moveRowDownClamps", 5, 3, [](Screen& s) { s.moveRow(100); }, 5, 23},
                      MoveCase{"moveRowUpPastZero", 5, 3, [](Screen& s) { s.moveRow(-4); }, 5, 0},
                      MoveCase{"moveRowIgnoresRegion", 5, 3,
                               [](Screen& s) {
                                   // The region ends at row 5, but ten rows down from row 3 still
                                   // has to reach row 13.
                                   s.setRegion(2, 5);
                                   s.moveRow(10);
                               },
                               5, 13},
                      MoveCase{"tabFrom13", 13, 0, [](Screen& s) { s.tab(1); }, 16, 0},
                      MoveCase{"tabFromStop", 16, 0, [](Screen& s) { s.tab(1); }, 24, 0},
                      MoveCase{"tabTwice", 13, 0, [](Screen& s) { s.tab(2); }, 24, 0},
                      MoveCase{"tabNearEdge", 78, 0, [](Screen& s) { s.tab(1); }, 79, 0},
                      MoveCase{"tabHuge", 3, 0, [](Screen& s) { s.tab(INT32_MAX); }, 79, 0},
                      MoveCase{"backTabFrom13", 13, 0, [](Screen& s) { s.tab(-1); }, 8, 0},
                      MoveCase{"backTabTwiceFrom13", 13, 0, [](Screen& s) { s.tab(-2); }, 0, 0},
                      MoveCase{"backTabFromStop", 16, 0, [](Screen& s) { s.tab(-1); }, 8, 0},
                      MoveCase{"backTabPastZero", 13, 0, [](Screen& s) { s.tab(-5); }, 0, 0},
                      MoveCase{"backTabMostNegative", 13, 0, [](Screen& s) { s.tab(INT32_MIN); }, 0, 0}),
    [](const ::testing::TestParamInfo<MoveCase>& p) { return std::string(p.param.name); });

TEST(ScreenCursor, ZeroMovesChangeNothingNotEvenThePendingWrap)
{
    Screen s;
    shape(s, 10, 5);
    s.setRow(2);
    write(s, std::u16string(10, u'a'));
    // The rest means nothing unless a wrap is pending, so the test stops here if it is not.
    ASSERT_TRUE(s.wrapPending);
    s.moveCol(0);
    s.moveRow(0);
    s.tab(0);
    EXPECT_TRUE(s.wrapPending);
    EXPECT_EQ(s.curX, 9u);
    EXPECT_EQ(s.curY, 2u);
}

TEST(ScreenCursor, SaveAndRestoreAreClampedToTheCurrentPage)
{
    Screen s;
    shape(s, 80, 24);
    s.setRow(20);
    s.setCol(70);
    s.saveCursor();
    // Moving home first means that the position checked below comes from restoreCursor, not from
    // the resize clamping a cursor left at 70, 20.
    s.setRow(0);
    s.setCol(0);
    s.resize(40, 10);
    s.restoreCursor();
    EXPECT_EQ(s.curX, 39u);
    EXPECT_EQ(s.curY, 9u);
    // Only the cursor is clamped, to 39 and 9 on the 40 by 10 page. The saved position keeps its
    // old values, although they lie outside the page.
    EXPECT_EQ(s.savedX, 70u);
    EXPECT_EQ(s.savedY, 20u);
    EXPECT_SOUND(s);
}

} // namespace
} // namespace vorn
