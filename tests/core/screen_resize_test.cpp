// Resizing the page: rows coming from and going to the scrollback, the cursor's Line, the
// region, the selection and the widths of the Lines.

#include <gtest/gtest.h>

#include "core/screen.h"
#include "core/support/screen_check.h"

namespace vorn {
namespace {

using test::labelRows;
using test::listText;
using test::pageRows;
using test::shape;
using test::textOf;
using test::write;
using Rows = std::vector<std::string>;

// 80x24 with `scrolled` Lines in the scrollback, labelled "s<i>" oldest first, and the page
// labelled r0..r23.
void fill(Screen& s, uint32_t scrolled, uint32_t saveLines = 1000)
{
    shape(s, 80, 24, saveLines);
    // Each round labels the top row and then scrolls from the bottom row, which sends that label
    // to the scrollback. Afterwards the list has scrolled + 24 Lines, provided saveLines is at
    // least scrolled.
    for (uint32_t i = 0; i < scrolled; ++i) {
        s.setRow(0);
        s.setCol(0);
        s.eraseLine(2);
        std::string label = "s" + std::to_string(i);
        write(s, std::u16string(label.begin(), label.end()));
        s.setRow(23);
        s.index();
    }
    // The page is labelled last, as the scrolls would otherwise carry these labels away too.
    labelRows(s);
}

TEST(ScreenResize, GrowingTakesRowsBackFromTheScrollback)
{
    Screen s;
    fill(s, 100);
    s.setRow(10);
    s.setCol(4);
    // Kept to show that the cursor stays on the same Line object, and so on the same text, while
    // its row number changes.
    const Line* cursorLine = s.curLine;
    uint32_t count = s.nbLines();
    // The six new rows come from the scrollback: the page starts at 94 instead of 100, s94 to s99
    // stand above r0, and the cursor's row goes from 10 to 16. No Line is created, so the count
    // stays the same.
    s.resize(80, 30);
    ASSERT_SOUND(s);
    EXPECT_EQ(s.nbLines(), count);
    EXPECT_EQ(s.curY, 16u);
    EXPECT_EQ(s.curX, 4u);
    EXPECT_EQ(s.curLine, cursorLine);
    EXPECT_EQ(s.pageTop, 94u);
    Rows page = pageRows(s);
    EXPECT_EQ(page[0], "s94");
    EXPECT_EQ(page[6], "r0");
    EXPECT_EQ(page[29], "r23");
}

TEST(ScreenResize, GrowingPastTheScrollbackAppendsBlankRows)
{
    Screen s;
    fill(s, 3);
    s.setRow(5);
    const Line* cursorLine = s.curLine;
    // Six rows are needed and the scrollback has three. Those go on top, which moves the cursor
    // from row 5 to 8, and three blank rows are added below r23.
    s.resize(80, 30);
    ASSERT_SOUND(s);
    EXPECT_EQ(s.nbLines(), 30u);
    EXPECT_EQ(s.curY, 8u);
    EXPECT_EQ(s.curLine, cursorLine);
    EXPECT_EQ(s.pageTop, 0u);
    Rows page = pageRows(s);
    EXPECT_EQ(page[0], "s0");
    EXPECT_EQ(page[26], "r23");
    EXPECT_EQ(page[27], "");
    EXPECT_EQ(page[29], "");
}

TEST(ScreenResize, ShrinkingDropsRowsBelowTheCursorThenPushesRowsAbove)
{
    Screen s;
    fill(s, 0);
    s.setRow(22);
    const Line* cursorLine = s.curLine;
    // Four rows must go. The one below the cursor, r23, is dropped for good; the other three, r0
    // to r2, go to the scrollback, which moves the cursor from row 22 to 19 and leaves 23 Lines.
    s.resize(80, 20);
    ASSERT_SOUND(s);
    EXPECT_EQ(s.curY, 19u);
    EXPECT_EQ(s.curLine, cursorLine);
    EXPECT_EQ(s.nbLines(), 23u);
    EXPECT_EQ(s.pageTop, 3u);
    Rows all = listText(s);
    EXPECT_EQ(Rows(all.begin(), all.begin() + 3), (Rows{"r0", "r1", "r2"}));
    EXPECT_EQ(all.back(), "r22");
}

TEST(ScreenResize, ShrinkingAboveTheCursorKeepsItsRow)
{
    Screen s;
    fill(s, 0);
    s.setRow(3);
    const Line* cursorLine = s.curLine;
    // The 14 rows to remove, r10 to r23, are all below the cursor, so nothing goes to the
    // scrollback and the cursor keeps its row.
    s.resize(80, 10);
    ASSERT_SOUND(s);
    EXPECT_EQ(s.curY, 3u);
    EXPECT_EQ(s.curLine, cursorLine);
    EXPECT_EQ(s.nbLines(), 10u);
    EXPECT_EQ(pageRows(s).back(), "r9");
}

TEST(ScreenResize, ShrinkingWithoutScrollbackDropsTheRowsAbove)
{
    Screen s;
    fill(s, 0, 0);
    s.setRow(23);
    // The cursor is on the last row, so the 20 rows all come off the top, and with a limit of 0
    // they are dropped instead of saved.
    s.resize(80, 4);
    ASSERT_SOUND(s);
    EXPECT_EQ(listText(s), (Rows{"r20", "r21", "r22", "r23"}));
    EXPECT_EQ(s.pageTop, 0u);
    EXPECT_EQ(s.curY, 3u);
}

TEST(ScreenResize, ShrinkingKeepsAScrolledBackView)
{
    Screen s;
    fill(s, 50);
    s.pageTop = 10;
    s.setRow(23);
    s.resize(80, 20);
    ASSERT_SOUND(s);
    // Four rows leave the page for the scrollback, so the page now starts at 54 instead of 50. The
    // view moves by the same four, from 10 to 14, and stays 40 rows above the page.
    EXPECT_EQ(s.pageTop, 14u);
    EXPECT_EQ(textOf(s.lineAt(s.pageTop)), "s14");
}

TEST(ScreenResize, WidthChangeFitsThePageAndKeepsTheScrollback)
{
    Screen s;
    fill(s, 5);
    s.setRow(2);
    s.setCol(70);
    write(s, std::u16string(10, u'x'));
    ASSERT_TRUE(s.wrapPending);
    // The selection is put on a scrollback Line, whose cells the resize leaves alone; a change of
    // width clears it all the same.
    s.pageTop = 0;
    s.selectStart(0, 0);
    s.selectExtend(3, 0, SELECT_CHAR);
    s.resize(40, 24);
    ASSERT_SOUND(s);
    // The cursor was in column 79 and is held to the last column of the narrower page. The pending
    // wrap belonged to the old edge and is dropped.
    EXPECT_EQ(s.curX, 39u);
    EXPECT_FALSE(s.wrapPending);
    EXPECT_FALSE(s.hasSelection());
    // Stops at the first page Line: the Lines before it are the scrollback and keep their 80
    // cells.
    for (const Line* l = s.lines.first; l != s.pageLine(0); l = l->next)
        EXPECT_EQ(lineLength(*l), 80u);
    // The x's in columns 70 to 79 were cut at width 40, so widening again adds blanks.
    s.resize(100, 24);
    ASSERT_SOUND(s);
    EXPECT_EQ(pageRows(s)[2], "r2"); // the cut did not come back
    EXPECT_EQ(cellOf(*s.pageLine(2), 99), kBlankCell);
}

TEST(ScreenResize, HeightChangeKeepsTheSelection)
{
    Screen s;
    fill(s, 5);
    s.pageTop = 0;
    s.selectStart(0, 1);
    s.selectExtend(3, 2, SELECT_CHAR);
    s.resize(80, 28);
    EXPECT_TRUE(s.hasSelection());
    EXPECT_SOUND(s);
}

TEST(ScreenResize, WideCharacterCutAtTheEdgeKeepsItsLeftHalf)
{
    Screen s;
    shape(s, 6, 2);
    s.setCol(2);
    s.writeChar(0x3042, ATTR_WIDE);
    s.writeChar(0x3042, ATTR_WIDE_RIGHT);
    // The character is in columns 2 and 3 and the new edge falls between them; column 2 keeps its
    // code and its ATTR_WIDE mark without a right half.
    s.resize(3, 2);
    ASSERT_SOUND(s);
    EXPECT_EQ(s.pageLine(0)->cells[2], (Cell{0x3042, ATTR_WIDE, 0, 0}));
}

TEST(ScreenResize, RegionSurvivesUnlessItReachesPastThePage)
{
    struct Case {
        uint32_t newH;
        bool kept;
    };
    // The limits are 12 and 11: at 12 rows the region's bottom, row 10, is still above the last
    // row and the region stays, while at 11 rows it is the last row and the region goes.
    for (Case c : {Case{30, true}, Case{12, true}, Case{11, false}, Case{8, false}}) {
        Screen s;
        fill(s, 0);
        s.setRegion(4, 10);
        s.resize(80, c.newH);
        EXPECT_EQ(s.hasRegion(), c.kept) << c.newH;
        if (c.kept) {
            EXPECT_EQ(s.region_btm, 10u);
        }
        EXPECT_SOUND(s);
    }
}

TEST(ScreenResize, ZeroOrSameSizeChangesNothing)
{
    Screen s;
    shape(s, 10, 4);
    write(s, std::u16string(10, u'x'));
    ASSERT_TRUE(s.wrapPending);
    // A zero on either side refuses the whole request, so the valid height 8 is not applied
    // either. The pending wrap shows that these calls return before they touch the cursor.
    s.resize(0, 8);
    s.resize(20, 0);
    s.resize(10, 4);
    EXPECT_TRUE(s.wrapPending);
    EXPECT_EQ(s.pageW, 10u);
    EXPECT_EQ(s.pageH, 4u);
}

TEST(ScreenResize, HugeRequestsAreHeldToAnAllocatableSize)
{
    Screen s;
    // Each call is huge on one side and 3 on the other, so both limits are reached with a modest
    // number of cells.
    s.resize(UINT32_MAX, 3);
    EXPECT_EQ(s.pageW, kMaxPageColumns);
    EXPECT_SOUND(s);
    s.resize(3, uint32_t(-2));
    EXPECT_EQ(s.pageH, kMaxPageRows);
    EXPECT_SOUND(s);
}

TEST(ScreenResize, BackAndForthStaysSound)
{
    Screen s;
    fill(s, 30, 40);
    const uint32_t sizes[][2] = {{1, 1}, {80, 24}, {3, 50}, {120, 2}, {7, 7}, {80, 24}, {1, 100}};
    for (auto& size : sizes) {
        // Half the new height, but set while the page still has its old size, so it can be past
        // the end: row 12 on a page of one row.
        s.setRow(size[1] / 2);
        s.resize(size[0], size[1]);
        ASSERT_SOUND(s) << size[0] << "x" << size[1];
        // On the pages of one column this text is wider than a row, so the write has to wrap
        // before index moves the cursor on.
        write(s, u"abc");
        s.index();
        ASSERT_SOUND(s);
    }
}

} // namespace
} // namespace vorn
