// Construction, the list of Lines, the scrollback limit and the state dump.

#include <gtest/gtest.h>

#include "core/screen.h"
#include "core/support/screen_check.h"

namespace vorn {
namespace {

using test::dumpText;
using test::labelRows;
using test::listText;
using test::shape;
using test::textOf;
using test::write;

TEST(ScreenLines, NewScreenIsOneBlankCell)
{
    Screen s;
    EXPECT_SOUND(s);
    ASSERT_EQ(s.nbLines(), 1u);
    EXPECT_EQ(s.pageW, 1u);
    EXPECT_EQ(s.pageH, 1u);
    // curLine points into the list from the start, so there is a cursor Line before the first
    // resize.
    EXPECT_EQ(s.curLine, s.lines.first);
    ASSERT_EQ(s.lines.first->cells.size(), 1u);
    EXPECT_EQ(s.lines.first->cells[0], kBlankCell);
    EXPECT_FALSE(s.hasSelection());
    EXPECT_FALSE(s.hasRegion());
}

TEST(ScreenLines, ResizedTo80x24IsBlank)
{
    Screen s;
    s.resize(80, 24);
    ASSERT_SOUND(s);
    EXPECT_EQ(s.nbLines(), 24u);
    EXPECT_EQ(s.curX, 0u);
    EXPECT_EQ(s.curY, 0u);
    EXPECT_EQ(s.pageTop, 0u);
    // Walks the list itself rather than the page, so that a Line outside the page would be checked
    // as well.
    for (const Line* l = s.lines.first; l; l = l->next)
        for (const Cell& c : l->cells)
            ASSERT_EQ(c, kBlankCell);
}

TEST(ScreenLines, LineAtWalksFromEitherEnd)
{
    Screen s;
    shape(s, 4, 7);
    labelRows(s);
    // Seven Lines cover both halves of the list and its middle. An index past the end gives null
    // instead of the nearest Line, even for UINT32_MAX.
    for (uint32_t i = 0; i < 7; ++i)
        EXPECT_EQ(textOf(s.lineAt(i)), "r" + std::to_string(i)) << i;
    EXPECT_EQ(s.lineAt(7), nullptr);
    EXPECT_EQ(s.lineAt(UINT32_MAX), nullptr);
    // Nothing has scrolled yet, so page row 0 is the first Line of the list and row 6 the last.
    EXPECT_EQ(s.pageLine(0), s.lines.first);
    EXPECT_EQ(s.pageLine(6), s.lines.last);
    EXPECT_EQ(s.pageLine(7), nullptr);
}

TEST(ScreenLines, WithoutScrollbackTheTopRowIsDroppedAtOnce)
{
    Screen s;
    shape(s, 4, 3, 0);
    labelRows(s);
    s.setRow(2);
    // Three scrolls drop r0, r1 and r2; the fourth drops a Line that was itself added blank. With
    // no scrollback the count stays at the page height and pageTop at 0.
    for (int i = 0; i < 4; ++i) {
        s.index();
        ASSERT_SOUND(s);
        EXPECT_EQ(s.nbLines(), 3u);
        EXPECT_EQ(s.pageTop, 0u);
    }
    EXPECT_EQ(listText(s), (std::vector<std::string>{"", "", ""}));
}

TEST(ScreenLines, ScrollbackFillsToItsLimitAndTheViewFollows)
{
    Screen s;
    shape(s, 4, 3, 2);
    labelRows(s);
    s.setRow(2);
    // The list may hold 2 + 3 = 5 Lines. The first two scrolls grow it to that size, and the other
    // three each drop the oldest Line, which takes r0, r1 and r2 away. The view stays on the page,
    // at 5 - 3 = 2.
    for (int i = 0; i < 5; ++i) {
        s.index();
        ASSERT_SOUND(s);
    }
    EXPECT_EQ(s.nbLines(), 5u);
    EXPECT_EQ(s.pageTop, 2u);
    EXPECT_EQ(listText(s), (std::vector<std::string>{"", "", "", "", ""}));

    // A view scrolled back keeps its distance from the newest Line.
    s.pageTop = 0;
    // The list is full and stays at 5 Lines, so an unchanged pageTop is still the same distance
    // from the newest Line, although the view now begins with a different Line.
    s.index();
    EXPECT_EQ(s.pageTop, 0u);
    EXPECT_SOUND(s);
}

TEST(ScreenLines, ScrollbackKeepsTheRowsThatLeaveThePage)
{
    Screen s;
    shape(s, 4, 3, 2);
    labelRows(s);
    s.setRow(2);
    s.index();
    EXPECT_EQ(listText(s), (std::vector<std::string>{"r0", "r1", "r2", ""}));
    EXPECT_EQ(s.pageTop, 1u);
    // Two more scrolls would make 6 Lines where 5 are allowed, so r0 goes and r1 becomes the
    // oldest.
    s.index();
    s.index();
    EXPECT_EQ(listText(s), (std::vector<std::string>{"r1", "r2", "", "", ""}));
    EXPECT_SOUND(s);
}

TEST(ScreenLines, ApplySaveLinesDropsTheOldestAndPullsTheViewIn)
{
    Screen s;
    shape(s, 4, 3, 10);
    s.setRow(2);
    // Each round writes on the bottom row and scrolls it up. The list ends as two blank Lines, x0
    // to x5 and a new blank one, 9 in all.
    for (int i = 0; i < 6; ++i) {
        write(s, std::u16string(u"x") + char16_t(u'0' + i));
        s.setCol(0);
        s.index();
    }
    ASSERT_EQ(s.nbLines(), 9u);
    // The new limit leaves 2 + 3 = 5 Lines, so the four oldest go: the two blank ones, x0 and x1.
    // The view was on the page at 6 and has to come down to 2, or it would start past the page.
    s.saveLines = 2;
    s.applySaveLines();
    ASSERT_SOUND(s);
    EXPECT_EQ(s.nbLines(), 5u);
    EXPECT_EQ(s.pageTop, 2u);
    EXPECT_EQ(textOf(s.lines.first), "x2");
}

TEST(ScreenLines, RemovingASelectionEndClearsItRemovingAnInnerLineDoesNot)
{
    Screen s;
    shape(s, 4, 4, 0);
    labelRows(s);
    // From row 1 to row 3: the inner row 2 can go, the first row cannot.
    s.selectStart(1, 1);
    ASSERT_TRUE(s.selectExtend(2, 3, SELECT_CHAR));
    // The scroll is confined to rows 2 and 3, so the Line dropped is row 2. Row 3, which holds the
    // end of the selection, moves up one row and remains in the list.
    s.setRegion(2, 3);
    s.setRow(3);
    s.index(); // drops row 2, strictly inside
    EXPECT_TRUE(s.hasSelection());
    EXPECT_SOUND(s);

    // Takes the region away, so that the next scrolls drop Lines from the top of the whole page.
    s.setRegion(0, 0);
    s.setRow(3);
    s.index(); // drops row 0
    s.index(); // drops the old row 1, the selection's first Line
    // The selection holds pointers to its end Lines, so it must be cleared when one of them is
    // freed; the columns go back to 0 with it.
    EXPECT_FALSE(s.hasSelection());
    EXPECT_EQ(s.sel_topX, 0u);
    EXPECT_EQ(s.sel_btmX, 0u);
    EXPECT_SOUND(s);
}

TEST(ScreenLines, ShortScrollbackLineReadsAsBlanksBeyondItsEnd)
{
    Screen s;
    shape(s, 4, 2, 5);
    write(s, u"abcd");
    s.index();
    s.index(); // "abcd" is in the scrollback now
    s.resize(8, 2);
    const Line* old = s.lineAt(0);
    // The resize widens the page's Lines alone. The scrollback Line still has 4 cells, so reading
    // column 6 has to go through cellOf, which gives a blank, and not through the cells directly.
    ASSERT_EQ(textOf(old), "abcd");
    EXPECT_EQ(lineLength(*old), 4u);
    EXPECT_EQ(cellOf(*old, 6), kBlankCell);

    s.selectStart(0, 0);
    s.pageTop = 0;
    // Starts again now that the view is at the oldest Line; the start above was made with the view
    // on the page and so on another Line.
    s.selectStart(0, 0);
    // Column 8 is the page width but past the 4 cells of this Line, and the copied text must end
    // with the Line.
    s.selectExtend(8, 0, SELECT_CHAR);
    std::u16string text;
    s.selectionText(text);
    EXPECT_EQ(text, u"abcd");
    EXPECT_SOUND(s);
}

TEST(ScreenLines, DumpOfASoundScreen)
{
    Screen s;
    shape(s, 10, 4, 5);
    s.setRegion(1, 2);
    s.setRow(2);
    s.setCol(3);
    labelRows(s);
    s.selectStart(0, 1);
    s.selectExtend(5, 2, SELECT_CHAR);
    // The cursor's last position is what the dump shows, written column first: 7x1 is column 7,
    // row 1.
    s.setRow(1);
    s.setCol(7);
    // The text is compared whole, so wording and order count. The global curY is the cursor's row
    // in the list, equal to its page row here because nothing has scrolled, and a sound screen
    // gives no ERR line.
    EXPECT_EQ(dumpText(s), "nbLines = 4\n"
                           "pageTop = 0\n"
                           "pageWH  = 10x4\n"
                           "cursor  = 7x1\n"
                           "curLine = 1 (global curY=1)\n"
                           "region = 1 - 2\n"
                           "sel_top line=1, X=0\n"
                           "sel_btm line=2, X=5\n");
}

TEST(ScreenLines, DumpReportsEveryBrokenInvariant)
{
    Screen s;
    shape(s, 10, 4);
    // Column 10 and row 4 are the first values out of range on a 10x4 page. The selection columns
    // are set to 11 and 12 because 10, the page width, is a valid end column.
    s.curX = 10;
    s.curY = 4;
    s.curLine = nullptr;
    s.region_top = 5;
    s.region_btm = 4;
    s.sel_topLine = s.lines.last;
    s.sel_btmLine = s.lines.first;
    s.sel_topX = 11;
    s.sel_btmX = 12;
    // A null curLine is shown as index -1 and reported twice, as missing and as not matching curY.
    // The region 5 - 4 breaks three rules at once: both rows are outside the page and they are in
    // the wrong order.
    EXPECT_EQ(dumpText(s), "nbLines = 4\n"
                           "pageTop = 0\n"
                           "pageWH  = 10x4\n"
                           "cursor  = 10x4\n"
                           "ERR: curX >= pageW\n"
                           "ERR: curY >= pageH\n"
                           "curLine = -1 (global curY=4)\n"
                           "ERR: curLine == NULL\n"
                           "ERR: curLine != curY\n"
                           "region = 5 - 4\n"
                           "ERR: region_top >= pageH\n"
                           "ERR: region_btm >= pageH\n"
                           "ERR: region_top >= region_btm\n"
                           "sel_top line=3, X=11\n"
                           "sel_btm line=0, X=12\n"
                           "ERR: sel_topLine > sel_btmLine\n"
                           "ERR: sel_topX > pageW\n"
                           "ERR: sel_btmX > pageW\n");
    // Put it back so that the Screen can free its Lines.
    s.curLine = s.lines.first;
}

TEST(ScreenLines, DumpNamesLinesOutsideTheList)
{
    Screen s;
    shape(s, 3, 2);
    // Not in the list, so its index is shown as -2, where a null pointer gives -1; the dump
    // reports both with the same NULL message.
    Line stray;
    s.curLine = &stray;
    s.sel_topLine = &stray;
    s.sel_btmLine = nullptr;
    s.sel_btmX = 1;
    std::string dump = dumpText(s);
    EXPECT_NE(dump.find("curLine = -2 (global curY=0)\nERR: curLine == NULL\nERR: curLine != curY\n"),
              std::string::npos);
    EXPECT_NE(dump.find("sel_top line=-2, X=0\nsel_btm line=-1, X=1\n"
                        "ERR: sel_topLine == NULL\nERR: sel_btmLine == NULL\n"),
              std::string::npos);
    // stray is destroyed before s, being declared after it, so no pointer to it may be left in the
    // Screen by then.
    s.curLine = s.lines.first;
    s.sel_topLine = nullptr;
}

} // namespace
} // namespace vorn
