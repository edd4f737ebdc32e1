// Building the selection, how edits end it, and the text it copies.

#include <gtest/gtest.h>

#include "core/screen.h"
#include "core/support/screen_check.h"

namespace vorn {
namespace {

using test::readable;
using test::shape;
using test::write;

// Starts from text that is not empty, so a selectionText that appended or left its argument alone
// would show. readable writes a line break as <000d><000a>.
std::string textOfSelection(const Screen& s)
{
    std::u16string text = u"stale";
    s.selectionText(text);
    return readable(text);
}

// A 10-column page with rows of text, each written from column 0.
class ScreenSelection : public ::testing::Test {
protected:
    // Takes at most 6 texts of up to 10 characters, the size of the page. Row and column are set
    // before each text, so none depends on where the last one left the cursor.
    void rows(std::initializer_list<std::u16string> texts)
    {
        shape(s, 10, 6, 4);
        s.eraseDisplay(2);
        uint32_t y = 0;
        for (const std::u16string& text : texts) {
            s.setRow(y++);
            s.setCol(0);
            write(s, text);
        }
    }
    // Press at (x0, y0), drag to (x1, y1).
    bool drag(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t unit = SELECT_CHAR)
    {
        s.selectStart(x0, y0);
        return s.selectExtend(x1, y1, unit);
    }
    Screen s;
};

// The end column is exclusive: 2, 0 to 3, 1 takes "llo big" from row 0 and columns 0 to 2 of row
// 1. Dragging back must store the same two ends in page order, not in the order of the drag.
TEST_F(ScreenSelection, DragsEitherWayGiveTheSameSelection)
{
    rows({u"hello big", u"world"});
    ASSERT_TRUE(drag(2, 0, 3, 1));
    EXPECT_EQ(textOfSelection(s), "llo big<000d><000a>wor");
    ASSERT_TRUE(drag(3, 1, 2, 0));
    EXPECT_EQ(s.sel_topLine, s.pageLine(0));
    EXPECT_EQ(s.sel_topX, 2u);
    EXPECT_EQ(s.sel_btmLine, s.pageLine(1));
    EXPECT_EQ(s.sel_btmX, 3u);
    EXPECT_SOUND(s);
}

TEST_F(ScreenSelection, ExtendReportsOnlyRealChanges)
{
    rows({u"abcdef"});
    EXPECT_TRUE(drag(1, 0, 4, 0));
    EXPECT_FALSE(s.selectExtend(4, 0, SELECT_CHAR));
    EXPECT_TRUE(s.selectExtend(5, 0, SELECT_CHAR));
    EXPECT_TRUE(s.selectExtend(1, 0, SELECT_CHAR)); // back onto the anchor: empty, cleared
    EXPECT_FALSE(s.hasSelection());
    EXPECT_FALSE(s.selectExtend(1, 0, SELECT_CHAR));
    EXPECT_SOUND(s);
}

TEST_F(ScreenSelection, PointsAreClampedToTheView)
{
    rows({u"abc", u"", u"", u"", u"", u"xyz"});
    // Negative coordinates become 0. On the far side x goes to 10, one past the last column,
    // because the end is exclusive, while y goes to the last row, 5.
    s.selectStart(-5, -7);
    EXPECT_EQ(s.sel_anchorX, 0u);
    EXPECT_EQ(s.sel_anchorLine, s.pageTop);
    ASSERT_TRUE(s.selectExtend(INT32_MAX, 1000, SELECT_CHAR));
    EXPECT_EQ(s.sel_btmLine, s.pageLine(5));
    EXPECT_EQ(s.sel_btmX, 10u);
    EXPECT_EQ(textOfSelection(s), "abc<000d><000a><000d><000a><000d><000a><000d><000a><000d><000a>xyz");
    EXPECT_SOUND(s);
}

TEST_F(ScreenSelection, CharacterUnitNeverSplitsAWideCharacter)
{
    shape(s, 10, 2);
    write(s, u"a");
    s.writeChar(0x3042, ATTR_WIDE);
    s.writeChar(0x3042, ATTR_WIDE_RIGHT);
    write(s, u"b");
    // From the right half to past the "b": the start moves onto the left half.
    ASSERT_TRUE(drag(2, 0, 4, 0));
    EXPECT_EQ(s.sel_topX, 1u);
    EXPECT_EQ(textOfSelection(s), "<3042>b");
    // Ending on the right half leaves the whole character out.
    ASSERT_TRUE(drag(0, 0, 2, 0));
    EXPECT_EQ(s.sel_btmX, 1u);
    EXPECT_EQ(textOfSelection(s), "a");
}

TEST_F(ScreenSelection, RightHalfInColumnZeroEndsTheSelectionThere)
{
    shape(s, 4, 3);
    write(s, u"abc");
    s.writeChar(0x3042, ATTR_WIDE); // last column; its right half wraps to column 0 of row 1
    s.writeChar(0x3042, ATTR_WIDE_RIGHT);
    ASSERT_EQ(s.pageLine(1)->cells[0].attr, ATTR_WIDE_RIGHT);
    ASSERT_TRUE(drag(1, 0, 0, 1));
    // The end cannot step back onto the left half, which is on the row above, so it stays at
    // column 0. The character is copied once, through its left half in column 3, and without a
    // line break because it wrapped from one row to the next.
    EXPECT_EQ(s.sel_btmX, 0u);
    EXPECT_EQ(textOfSelection(s), "bc<3042>");
    EXPECT_SOUND(s);
    // Pressing and releasing on that cell selects nothing.
    s.selectStart(0, 1);
    s.selectExtend(0, 1, SELECT_CHAR);
    EXPECT_FALSE(s.hasSelection());
    EXPECT_SOUND(s);
}

struct WordCase {
    const char16_t* row;
    int32_t x;
    const char* want;
};

// A slash, dot, underscore, hyphen and the signs of the 50% row belong to a word; blanks, U+3000,
// parentheses, commas, equals signs and double quotes end it.
TEST_F(ScreenSelection, WordUnitStopsAtDelimiters)
{
    const WordCase cases[] = {
        {u"/usr/local", 5, "/usr/local"},
        {u"(a,b)", 1, "a"},
        {u"x=a.b_c-d", 4, "a.b_c-d"},
        {u"say \"hi\"!", 5, "hi"},
        {u"ab\u3000cd", 3, "cd"},
        {u"50%+#$|!:", 2, "50%+#$|!:"},
        {u"a b", 1, "a"}, // on a delimiter: the word that ends there
    };
    for (const WordCase& c : cases) {
        rows({c.row});
        s.selectStart(c.x, 0);
        s.selectExtend(c.x, 0, SELECT_WORD);
        EXPECT_EQ(textOfSelection(s), c.want) << readable(c.row);
        EXPECT_SOUND(s);
    }
}

TEST_F(ScreenSelection, WordUnitReachesTheEndOfTheLine)
{
    rows({u"ab cdefghi"});
    drag(4, 0, 4, 0, SELECT_WORD);
    EXPECT_EQ(s.sel_btmX, 10u);
    EXPECT_EQ(textOfSelection(s), "cdefghi");
}

TEST_F(ScreenSelection, LineUnitTakesWholeRowsWithoutTrailingBlanks)
{
    rows({u"total 8", u"drwx  a   ", u"last"});
    // Columns do not matter in this unit: 3 and 1 still give both rows from their start. The last
    // row selected adds no line break.
    ASSERT_TRUE(drag(3, 0, 1, 1, SELECT_LINE));
    EXPECT_EQ(textOfSelection(s), "total 8<000d><000a>drwx  a");
    ASSERT_TRUE(drag(0, 1, 0, 1, SELECT_LINE));
    EXPECT_EQ(textOfSelection(s), "drwx  a");
}

TEST_F(ScreenSelection, RowEndingInSpacesCopiesWithALineBreak)
{
    rows({u"file.txt  ", u"next"});
    // All 10 cells of row 0 were written, but the spaces at its end are dropped and a line break
    // follows. Ending on column 0 of row 1 takes nothing of that row.
    ASSERT_TRUE(drag(0, 0, 0, 1));
    EXPECT_EQ(textOfSelection(s), "file.txt<000d><000a>");
}

TEST_F(ScreenSelection, FullRowIsJoinedToTheNextOne)
{
    rows({});
    write(s, u"0123456789abc"); // wraps onto row 1
    // The text ran on from row 0, so no break comes between 9 and a. The one at the end stands
    // between row 1 and the empty row 2.
    ASSERT_TRUE(drag(0, 0, 0, 2, SELECT_LINE));
    EXPECT_EQ(textOfSelection(s), "0123456789abc<000d><000a>");
}

TEST_F(ScreenSelection, SelectionReachesIntoTheScrollback)
{
    rows({u"top", u"second"});
    s.setRow(5);
    for (int i = 0; i < 3; ++i)
        s.index();
    // Points are relative to the view, so with the view at the list's start y 0 means the oldest
    // Line, not the page's first.
    s.pageTop = 0;
    ASSERT_TRUE(drag(0, 0, 3, 1));
    EXPECT_EQ(textOfSelection(s), "top<000d><000a>sec");
    EXPECT_EQ(s.sel_topLine, s.lineAt(0));
    EXPECT_SOUND(s);
}

TEST_F(ScreenSelection, AnchorWhoseLineLeftTheListClearsTheSelection)
{
    rows({u"abc"});
    s.selectStart(0, 5);
    s.resize(10, 2); // the anchor's list index is now past the end
    EXPECT_TRUE(s.selectExtend(2, 0, SELECT_CHAR) == s.hasSelection());
    EXPECT_FALSE(s.hasSelection());
    EXPECT_SOUND(s);
}

TEST_F(ScreenSelection, AnchorPastANarrowedPageIsHeldToTheNewWidth)
{
    rows({u"abcdefghij"});
    s.selectStart(9, 0);
    s.resize(6, 6);
    // The anchor at 9 is held to 6, one past the new last column, and becomes the end: columns 2
    // to 5 are copied.
    ASSERT_TRUE(s.selectExtend(2, 0, SELECT_CHAR));
    EXPECT_EQ(s.sel_btmX, 6u);
    EXPECT_EQ(textOfSelection(s), "cdef");
    EXPECT_SOUND(s);
}

TEST_F(ScreenSelection, NoSelectionCopiesNothing)
{
    rows({u"abc"});
    EXPECT_EQ(textOfSelection(s), "");
    drag(0, 0, 2, 0);
    s.clearSelection();
    EXPECT_EQ(textOfSelection(s), "");
    EXPECT_EQ(s.sel_topX, 0u);
    EXPECT_EQ(s.sel_btmX, 0u);
}

// touchSelection on a page with the selection from (5, row 1) to (3, row 3), or on row 1 only
// from column 3 to 6.
struct TouchCase {
    const char* name;
    bool oneLine;
    // The change covers from and to, both included, and the selection's end column counts as
    // touched as well: with a selection of 3 to 6, a change of 2 to 3 or of 6 alone clears it, and
    // 0 to 2 or 7 to 9 does not.
    uint32_t row, from, to;
    bool cleared;
};

void PrintTo(const TouchCase& c, std::ostream* os) { *os << c.name; }

class ScreenTouch : public ::testing::TestWithParam<TouchCase> {};

TEST_P(ScreenTouch, ClearsOnlyWhenTheChangeMeetsTheSelection)
{
    const TouchCase& c = GetParam();
    Screen s;
    shape(s, 10, 5);
    s.selectStart(c.oneLine ? 3 : 5, 1);
    ASSERT_TRUE(c.oneLine ? s.selectExtend(6, 1, SELECT_CHAR) : s.selectExtend(3, 3, SELECT_CHAR));
    s.touchSelection(s.pageLine(c.row), c.from, c.to);
    EXPECT_EQ(!s.hasSelection(), c.cleared);
    EXPECT_SOUND(s);
}

// Over several rows the first is selected from column 5 to its right edge, so 8 to 9 meets it and
// 0 to 4 does not. The last is selected up to column 3, so 4 to 9 misses. The row between is
// selected whole, so column 9 meets it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenTouch,
    ::testing::Values(TouchCase{"oneLineBefore", true, 1, 0, 2, false},
                      TouchCase{"oneLineAtStart", true, 1, 2, 3, true}, TouchCase{"oneLineAtEnd", true, 1, 6, 6, true},
                      TouchCase{"oneLineAfter", true, 1, 7, 9, false},
                      TouchCase{"oneLineWholeLine", true, 1, 0, kWholeLine, true},
                      TouchCase{"oneLineOtherRow", true, 2, 0, kWholeLine, false},
                      TouchCase{"topBeforeStart", false, 1, 0, 4, false}, TouchCase{"topAtStart", false, 1, 0, 5, true},
                      TouchCase{"topPastStart", false, 1, 8, 9, true},
                      TouchCase{"bottomPastEnd", false, 3, 4, 9, false}, TouchCase{"bottomAtEnd", false, 3, 3, 9, true},
                      TouchCase{"inner", false, 2, 9, 9, true}, TouchCase{"above", false, 0, 0, kWholeLine, false},
                      TouchCase{"below", false, 4, 0, kWholeLine, false}),
    [](const ::testing::TestParamInfo<TouchCase>& p) { return std::string(p.param.name); });

TEST(ScreenTouchByEdits, WritingIntoTheSelectionEndsItWritingBesideItDoesNot)
{
    Screen s;
    shape(s, 10, 3);
    write(s, u"abcdef");
    s.selectStart(2, 0);
    s.selectExtend(4, 0, SELECT_CHAR);
    s.setRow(1);
    write(s, u"other row");
    EXPECT_TRUE(s.hasSelection());
    s.setRow(0);
    s.setCol(6);
    write(s, u"x"); // beyond the inclusive end column 4
    EXPECT_TRUE(s.hasSelection());
    s.setCol(4);
    write(s, u"y");
    EXPECT_FALSE(s.hasSelection());
}

TEST(ScreenTouchByEdits, ScrollingTheSelectionAwayOrEditingItClearsIt)
{
    Screen s;
    shape(s, 10, 4);
    write(s, u"abc");
    s.selectStart(0, 0);
    s.selectExtend(2, 0, SELECT_CHAR);
    s.setRow(2);
    s.eraseLine(2);
    s.deleteChars(1);
    EXPECT_TRUE(s.hasSelection());
    s.eraseDisplay(1); // erases row 0 too
    EXPECT_FALSE(s.hasSelection());

    s.selectStart(0, 3);
    s.selectExtend(2, 3, SELECT_CHAR);
    s.setRow(0);
    s.deleteLines(1); // row 3 moves up, the selection with it
    EXPECT_TRUE(s.hasSelection());
    // The selection's ends are tied to Lines, not page rows, so it follows them: from row 3 to row
    // 2 with the deletion, back to row 3 with the first scroll, and off the page with the second.
    s.scrollRegion(-1);
    s.scrollRegion(-1); // now off the bottom
    EXPECT_FALSE(s.hasSelection());
    EXPECT_SOUND(s);
}

} // namespace
} // namespace vorn
