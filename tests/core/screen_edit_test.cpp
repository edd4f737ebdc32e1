// Character insertion, deletion and erasure, erasing lines and the page, and the reset.

#include <gtest/gtest.h>

#include <functional>

#include "core/screen.h"
#include "core/support/screen_check.h"

namespace vorn {
namespace {

using test::labelRows;
using test::listText;
using test::pageRows;
using test::shape;
using test::write;
using Rows = std::vector<std::string>;

// A 10-column row "abcdefghij" with the cursor at column x; one operation; the row after.
struct CharCase {
    // gtest test names accept letters, digits and underscores, since this string becomes the
    // suffix of the generated test name.
    const char* name;
    uint32_t x;
    std::function<void(Screen&)> op;
    // Blanks at the end of the row are left out: a row cut to its first two cells is "ab", and a
    // wholly blank row is "".
    const char* want;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of CharCase;
// failures then show the case name instead of the bytes of the struct.
void PrintTo(const CharCase& c, std::ostream* os) { *os << c.name; }

class ScreenChars : public ::testing::TestWithParam<CharCase> {};

TEST_P(ScreenChars, EditTheCursorRow)
{
    const CharCase& c = GetParam();
    Screen s;
    shape(s, 10, 3);
    s.setRow(1);
    write(s, u"abcdefghij");
    // Ten characters fill the ten columns exactly, so the wrap is pending rather than done and the
    // text is still on row 1.
    ASSERT_TRUE(s.wrapPending);
    s.setCol(c.x);
    // Set by hand after the cursor move, so that the operation starts with a pending wrap at
    // column x too, not just at the right edge.
    s.wrapPending = true;
    c.op(s);
    EXPECT_EQ(pageRows(s)[1], c.want);
    EXPECT_EQ(s.curX, c.x) << "character editing leaves the cursor in place";
    ASSERT_SOUND(s);
}

// A count of 0 acts as 1: insertChars(0) at column 2 gives "ab cdefghi", and j falls off the right
// edge. Large counts are held to the cells from the cursor to the edge, so 1000 at column 7 erases
// just h, i and j. Line mode 1 includes the cursor's cell: at column 4 it blanks five cells, a to
// e.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenChars,
    ::testing::Values(CharCase{"insertOne", 2, [](Screen& s) { s.insertChars(0); }, "ab cdefghi"},
                      CharCase{"insertThree", 2, [](Screen& s) { s.insertChars(3); }, "ab   cdefg"},
                      CharCase{"insertClamped", 2, [](Screen& s) { s.insertChars(uint32_t(-1)); }, "ab"},
                      CharCase{"insertAtLastColumn", 9, [](Screen& s) { s.insertChars(5); }, "abcdefghi"},
                      CharCase{"deleteOne", 2, [](Screen& s) { s.deleteChars(0); }, "abdefghij"},
                      CharCase{"deleteThree", 2, [](Screen& s) { s.deleteChars(3); }, "abfghij"},
                      CharCase{"deleteClamped", 2, [](Screen& s) { s.deleteChars(uint32_t(-1)); }, "ab"},
                      CharCase{"eraseOne", 2, [](Screen& s) { s.eraseChars(0); }, "ab defghij"},
                      CharCase{"eraseThree", 2, [](Screen& s) { s.eraseChars(3); }, "ab   fghij"},
                      CharCase{"eraseClamped", 7, [](Screen& s) { s.eraseChars(1000); }, "abcdefg"},
                      CharCase{"eraseLineToEnd", 4, [](Screen& s) { s.eraseLine(0); }, "abcd"},
                      CharCase{"eraseLineToCursor", 4, [](Screen& s) { s.eraseLine(1); }, "     fghij"},
                      CharCase{"eraseLineAll", 4, [](Screen& s) { s.eraseLine(2); }, ""}),
    [](const ::testing::TestParamInfo<CharCase>& p) { return std::string(p.param.name); });

TEST(ScreenErase, UnknownModeChangesNothingNotEvenThePendingWrap)
{
    Screen s;
    // Four characters on four columns leave a wrap pending, which is the state that an ignored
    // mode must not disturb.
    shape(s, 4, 2);
    write(s, u"abcd");
    s.eraseLine(3);
    s.eraseDisplay(uint32_t(-1));
    EXPECT_TRUE(s.wrapPending);
    EXPECT_EQ(pageRows(s)[0], "abcd");
}

TEST(ScreenErase, ErasedCellsAreBlankNotTheCurrentColours)
{
    Screen s;
    shape(s, 6, 2);
    // Colours and reverse are switched on before the writes, so a cell erased with the current
    // attributes would differ from kBlankCell.
    s.curFg = 2;
    s.curBg = 5;
    s.curAttr = ATTR_FG | ATTR_BG | ATTR_REVERSE;
    write(s, u"abcdef");
    s.setCol(1);
    // Blanks columns 1 to 5; the eraseChars at column 0 takes the one cell that is left. The
    // delete then brings a new cell in at column 5, which must be blank as well.
    s.eraseLine(0);
    s.setCol(0);
    s.eraseChars(1);
    s.insertChars(1);
    s.deleteChars(1);
    for (const Cell& c : s.pageLine(0)->cells)
        EXPECT_EQ(c, kBlankCell);
}

TEST(ScreenErase, EitherHalfOfAWideCharacterIsErasedAlone)
{
    // A wide character fills two cells with the same code, the left one marked ATTR_WIDE and the
    // right one ATTR_WIDE_RIGHT. Each half is erased in turn on a fresh screen.
    for (uint32_t half : {0u, 1u}) {
        Screen s;
        shape(s, 6, 1);
        s.writeChar(0x3042, ATTR_WIDE);
        s.writeChar(0x3042, ATTR_WIDE_RIGHT);
        s.setCol(half);
        s.eraseChars(1);
        const auto& cells = s.pageLine(0)->cells;
        EXPECT_EQ(cells[half], kBlankCell);
        EXPECT_EQ(cells[1 - half].ch, 0x3042);
        // The surviving cell keeps its own mark: erasing column 1 leaves ATTR_WIDE in column 0,
        // and erasing column 0 leaves ATTR_WIDE_RIGHT in column 1.
        EXPECT_EQ(cells[1 - half].attr, half ? ATTR_WIDE : ATTR_WIDE_RIGHT);
    }
}

struct DisplayCase {
    uint32_t mode;
    Rows page;
};

TEST(ScreenErase, DisplayModesEraseThePageButNeverTheScrollback)
{
    // The cursor is at row 2, column 1, on the label "r2". Mode 0 erases from that cell on, so the
    // "r" before it stays; mode 1 erases up to and including it, which takes both characters of
    // the label.
    const DisplayCase cases[] = {
        {0, {"r0", "r1", "r", "", ""}},
        {1, {"", "", "", "r3", "r4"}},
        {2, {"", "", "", "", ""}},
    };
    for (const DisplayCase& c : cases) {
        Screen s;
        shape(s, 4, 5, 3);
        write(s, u"old");
        s.setRow(4);
        s.index(); // "old" goes to the scrollback
        // The labels come after the scroll; written earlier, they would have moved up a row with
        // it.
        labelRows(s);
        s.setRow(2);
        s.setCol(1);
        s.eraseDisplay(c.mode);
        EXPECT_EQ(pageRows(s), c.page) << c.mode;
        EXPECT_EQ(listText(s).front(), "old") << c.mode;
        EXPECT_EQ(s.curX, 1u);
        EXPECT_EQ(s.curY, 2u);
        EXPECT_SOUND(s);
    }
}

TEST(ScreenReset, SoftResetKeepsPageCursorAndColours)
{
    Screen s;
    shape(s, 10, 6, 5);
    labelRows(s);
    s.setRegion(1, 3);
    s.insertMode = true;
    s.curAttr = ATTR_BOLD | ATTR_REVERSE | ATTR_FG;
    s.curFg = 6;
    s.curBg = 7;
    s.setRow(4);
    // The cursor is put below the region 1 to 3, at a place other than home, so that a reset which
    // moved it would show.
    s.setCol(5);
    s.resetScreen(false);
    EXPECT_FALSE(s.hasRegion());
    EXPECT_FALSE(s.insertMode);
    // The attribute bits all go, ATTR_FG included, while the colour numbers in curFg and curBg
    // stay as they were.
    EXPECT_EQ(s.curAttr, 0);
    EXPECT_EQ(s.curFg, 6);
    EXPECT_EQ(s.curBg, 7);
    EXPECT_EQ(s.curX, 5u);
    EXPECT_EQ(s.curY, 4u);
    EXPECT_EQ(pageRows(s)[4], "r4");
    EXPECT_SOUND(s);
}

TEST(ScreenReset, FullResetHomesErasesAndKeepsScrollbackAndItsSelection)
{
    Screen s;
    shape(s, 10, 3, 5);
    write(s, u"kept");
    s.setRow(2);
    s.index();
    s.index();
    s.index(); // "kept" is in the scrollback now, three rows up
    s.saveCursor();
    // Selection rows count from the top of the view, so the view goes to the oldest Line for row 0
    // to mean "kept". It returns to the page afterwards: 6 Lines less 3 rows is 3.
    s.pageTop = 0;
    s.selectStart(0, 0);
    ASSERT_TRUE(s.selectExtend(4, 0, SELECT_CHAR));
    s.pageTop = s.nbLines() - s.pageH;
    write(s, u"page");
    s.resetScreen(true);
    EXPECT_EQ(s.curX, 0u);
    EXPECT_EQ(s.curY, 0u);
    EXPECT_FALSE(s.wrapPending);
    EXPECT_EQ(pageRows(s), (Rows{"", "", ""}));
    EXPECT_EQ(listText(s)[0], "kept");
    // The cursor goes home, but the position saved at row 2 outlives the full reset.
    EXPECT_EQ(s.savedY, 2u);
    ASSERT_TRUE(s.hasSelection());
    std::u16string text;
    s.selectionText(text);
    EXPECT_EQ(text, u"kept");
    EXPECT_SOUND(s);
}

TEST(ScreenReset, FullResetClearsASelectionOnThePage)
{
    Screen s;
    shape(s, 10, 3);
    write(s, u"text");
    s.selectStart(0, 0);
    s.selectExtend(3, 0, SELECT_CHAR);
    // The selected text is on the page and is erased with it, so the selection cannot stay as it
    // does for a scrollback Line.
    s.resetScreen(true);
    EXPECT_FALSE(s.hasSelection());
    EXPECT_SOUND(s);
}

} // namespace
} // namespace vorn
