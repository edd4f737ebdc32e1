// Line feed and reverse line feed with the scroll region and the scrollback, scrolling, line
// insertion and deletion, and setting the region.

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
using Rows = std::vector<std::string>;

// A 4x12 page labelled r0..r11 with room for 5 scrollback Lines; one operation; the rows after.
struct ScrollCase {
    // Also becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // Rows count from 0 and both edges belong to the region: 5, 10 covers r5 to r10 and leaves r11
    // alone.
    uint32_t regionTop, regionBtm, curY;
    // Runs with the cursor in the last column of curY. A positive scrollRegion count moves rows
    // up, a negative one down: 2 on the whole page brings r2 to row 0, -2 on region 5, 10 brings
    // r5 to row 7. A count beyond the height of what scrolls, INT32_MIN included, blanks all of
    // it.
    std::function<void(Screen&)> op;
    Rows page;
    Rows scrollback;
    uint32_t wantY;
    bool wrapKept = false; // operations that change nothing keep the pending wrap
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ScrollCase; without it a failure would print the case as raw bytes.
void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.name; }

class ScreenScroll : public ::testing::TestWithParam<ScrollCase> {};

// Compares the whole list of Lines after the operation, split into scrollback and page, so a row
// that lands in the wrong part fails even if its text is right.
TEST_P(ScreenScroll, MovesTheRowsAsExpected)
{
    const ScrollCase& c = GetParam();
    Screen s;
    shape(s, 4, 12, 5);
    labelRows(s);
    s.setRegion(c.regionTop, c.regionBtm);
    // A refused request is stored as 0, 0, so a case with a top other than 0 stops here instead of
    // testing another region than it names.
    ASSERT_EQ(s.region_top, c.regionTop);
    s.setRow(c.curY);
    s.setCol(3);
    s.writeChar(u'w', 0); // leaves a pending wrap for the operation to clear
    ASSERT_TRUE(s.wrapPending);
    // Kept to tell this very Line from another with equal text. It is compared only where the
    // operation is to change nothing, since a scroll may put a different Line under the cursor.
    const Line* cursorLine = s.curLine;

    c.op(s);

    ASSERT_SOUND(s);
    Rows all = listText(s);
    Rows scrollback(all.begin(), all.end() - s.pageH);
    Rows page = pageRows(s);
    // The w stands in column 3, so a marked row is 4 long: "r3 w" is cut after the 3 and "r10w"
    // after the 0. Labels hold no w, so other rows pass unchanged. Scrollback rows are compared
    // uncut, which works because the cases that feed it drop r0 while the cursor is on row 10 or
    // 11.
    for (std::string& row : page) // the marker written above
        if (row.size() == 4 && row.back() == 'w')
            row.erase(row.find_last_not_of(" w") + 1);
    EXPECT_EQ(page, c.page);
    EXPECT_EQ(scrollback, c.scrollback);
    EXPECT_EQ(s.curY, c.wantY);
    EXPECT_EQ(s.pageTop, s.nbLines() - s.pageH) << "the view follows the page";
    EXPECT_EQ(s.wrapPending, c.wrapKept);
    if (c.wrapKept) {
        EXPECT_EQ(s.curLine, cursorLine);
    }
}

const Rows kLabels{"r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "r10", "r11"};

// A line feed on the region's bottom row drops the region's top row: with 5, 10 r5 is gone, but
// with 0, 10 or no region r0 goes to the scrollback. Inserting and deleting run from the cursor to
// the region's bottom, even from above the region: two lines inserted at row 2 with region 5, 10
// push out r9 and r10 and leave r11. Below the region they do nothing. A count of 0 inserts one
// line, and uint32_t(-1) blanks everything from the cursor down.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenScroll,
    ::testing::Values(
        ScrollCase{"indexRegionBottomDropsRegionTop",
                   5,
                   10,
                   10,
                   [](Screen& s) { s.index(); },
                   {"r0", "r1", "r2", "r3", "r4", "r6", "r7", "r8", "r9", "r10", "", "r11"},
                   {},
                   10},
        ScrollCase{"indexRegionFromTopFeedsScrollback",
                   0,
                   10,
                   10,
                   [](Screen& s) { s.index(); },
                   {"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "r10", "", "r11"},
                   {"r0"},
                   10},
        ScrollCase{"indexBelowRegionOnLastRow", 5, 10, 11, [](Screen& s) { s.index(); }, kLabels, {}, 11},
        ScrollCase{"indexBelowRegionMovesDown", 2, 5, 8, [](Screen& s) { s.index(); }, kLabels, {}, 9},
        ScrollCase{"indexInsideRegion", 5, 10, 7, [](Screen& s) { s.index(); }, kLabels, {}, 8},
        ScrollCase{"indexBottomRow",
                   0,
                   0,
                   11,
                   [](Screen& s) { s.index(); },
                   {"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "r10", "r11", ""},
                   {"r0"},
                   11},
        ScrollCase{"reverseIndexRowZeroRegionBelow", 5, 10, 0, [](Screen& s) { s.reverseIndex(); }, kLabels, {}, 0},
        ScrollCase{"reverseIndexRegionTop",
                   5,
                   10,
                   5,
                   [](Screen& s) { s.reverseIndex(); },
                   {"r0", "r1", "r2", "r3", "r4", "", "r5", "r6", "r7", "r8", "r9", "r11"},
                   {},
                   5},
        ScrollCase{"reverseIndexAboveRegion", 5, 10, 3, [](Screen& s) { s.reverseIndex(); }, kLabels, {}, 2},
        ScrollCase{"reverseIndexTopNoRegion",
                   0,
                   0,
                   0,
                   [](Screen& s) { s.reverseIndex(); },
                   {"", "r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "r10"},
                   {},
                   0},
        ScrollCase{"reverseIndexTopRegionFromTop",
                   0,
                   10,
                   0,
                   [](Screen& s) { s.reverseIndex(); },
                   {"", "r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "r11"},
                   {},
                   0},
        ScrollCase{"reverseIndexMiddle", 0, 0, 7, [](Screen& s) { s.reverseIndex(); }, kLabels, {}, 6},
        ScrollCase{"scrollUpPage",
                   0,
                   0,
                   4,
                   [](Screen& s) { s.scrollRegion(2); },
                   {"r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "r10", "r11", "", ""},
                   {},
                   4},
        ScrollCase{"scrollDownRegion",
                   5,
                   10,
                   4,
                   [](Screen& s) { s.scrollRegion(-2); },
                   {"r0", "r1", "r2", "r3", "r4", "", "", "r5", "r6", "r7", "r8", "r11"},
                   {},
                   4},
        ScrollCase{"scrollUpRegionClamped",
                   5,
                   10,
                   6,
                   [](Screen& s) { s.scrollRegion(100); },
                   {"r0", "r1", "r2", "r3", "r4", "", "", "", "", "", "", "r11"},
                   {},
                   6},
        ScrollCase{"scrollDownMostNegative",
                   0,
                   0,
                   6,
                   [](Screen& s) { s.scrollRegion(INT32_MIN); },
                   {"", "", "", "", "", "", "", "", "", "", "", ""},
                   {},
                   6},
        ScrollCase{"insertLinesBelowRegion", 5, 10, 11, [](Screen& s) { s.insertLines(3); }, kLabels, {}, 11, true},
        ScrollCase{"insertLinesInRegion",
                   5,
                   10,
                   6,
                   [](Screen& s) { s.insertLines(2); },
                   {"r0", "r1", "r2", "r3", "r4", "r5", "", "", "r6", "r7", "r8", "r11"},
                   {},
                   6},
        ScrollCase{"insertLinesZeroMeansOne",
                   0,
                   0,
                   3,
                   [](Screen& s) { s.insertLines(0); },
                   {"r0", "r1", "r2", "", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "r10"},
                   {},
                   3},
        ScrollCase{"insertLinesNegativeIsHuge",
                   0,
                   0,
                   3,
                   [](Screen& s) { s.insertLines(uint32_t(-1)); },
                   {"r0", "r1", "r2", "", "", "", "", "", "", "", "", ""},
                   {},
                   3},
        ScrollCase{"insertLinesAboveRegion",
                   5,
                   10,
                   2,
                   [](Screen& s) { s.insertLines(2); },
                   {"r0", "r1", "", "", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r11"},
                   {},
                   2},
        ScrollCase{"deleteLinesOnRegionBottom",
                   5,
                   10,
                   10,
                   [](Screen& s) { s.deleteLines(1); },
                   {"r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "", "r11"},
                   {},
                   10},
        ScrollCase{"deleteLinesInRegion",
                   5,
                   10,
                   6,
                   [](Screen& s) { s.deleteLines(2); },
                   {"r0", "r1", "r2", "r3", "r4", "r5", "r8", "r9", "r10", "", "", "r11"},
                   {},
                   6},
        ScrollCase{"deleteLinesNoRegion",
                   0,
                   0,
                   3,
                   [](Screen& s) { s.deleteLines(5); },
                   {"r0", "r1", "r2", "r8", "r9", "r10", "r11", "", "", "", "", ""},
                   {},
                   3},
        ScrollCase{"deleteLinesBelowRegion", 5, 10, 11, [](Screen& s) { s.deleteLines(1); }, kLabels, {}, 11, true},
        ScrollCase{"deleteLinesNegativeIsHuge",
                   0,
                   0,
                   10,
                   [](Screen& s) { s.deleteLines(uint32_t(-3)); },
                   {"r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "", ""},
                   {},
                   10}),
    [](const ::testing::TestParamInfo<ScrollCase>& p) { return std::string(p.param.name); });

// setRegion on a 12-row page: the request and what is stored (0, 0 meaning no region).
struct RegionCase {
    uint32_t top, bottom, wantTop, wantBtm;
};

// The table fits this order: bottom is held to 11, then the region is stored if top is less than
// bottom and the two are not the whole page. So 3, 50 gives 3, 11, while 0, 50 becomes 0, 11, the
// whole page, and gives 0, 0; 11, 20 becomes 11, 11, a single row, and is refused as well.
TEST(ScreenRegion, StoredOnlyWhenItIsAPartOfThePage)
{
    const RegionCase cases[] = {
        {5, 10, 5, 10},
        {0, 11, 0, 0},
        {0, 50, 0, 0},
        {0, 10, 0, 10},
        {3, 50, 3, 11},
        {5, 5, 0, 0},
        {6, 5, 0, 0},
        {11, 20, 0, 0},
        {10, 11, 10, 11},
        {uint32_t(-1), 5, 0, 0},
        {2, uint32_t(-1), 2, 11},
        {0, 0, 0, 0},
    };
    for (const RegionCase& c : cases) {
        Screen s;
        shape(s, 4, 12);
        // With a region already in force, a refused request is seen to remove it rather than leave
        // 7, 9 standing.
        s.setRegion(7, 9);
        s.setRegion(c.top, c.bottom);
        EXPECT_EQ(s.region_top, c.wantTop) << c.top << "," << c.bottom;
        EXPECT_EQ(s.region_btm, c.wantBtm) << c.top << "," << c.bottom;
        EXPECT_SOUND(s);
    }
}

// There is room for 10 rows of scrollback, so a count that stays at 6 means that the rows pushed
// out were discarded, not that there was no place for them.
TEST(ScreenScrollback, RegionScrollsNeverFeedTheScrollback)
{
    Screen s;
    shape(s, 4, 6, 10);
    labelRows(s);
    s.scrollRegion(3);
    s.insertLines(2);
    s.deleteLines(2);
    // The feed on bottom row 4 scrolls this region, but the row it drops is row 1, not the page's
    // first, so it is not kept.
    s.setRegion(1, 4);
    s.setRow(4);
    s.index();
    EXPECT_EQ(s.nbLines(), 6u);
    EXPECT_EQ(s.pageTop, 0u);
    EXPECT_SOUND(s);
}

TEST(ScreenScrollback, FullScrollbackRecyclesLinesAndStaysAtItsLimit)
{
    Screen s;
    shape(s, 8, 3, 4);
    s.setRow(2);
    for (int i = 0; i < 20; ++i) {
        s.writeChar(char16_t(u'a' + i), 0);
        s.setCol(0);
        s.index();
        ASSERT_SOUND(s);
    }
    // 3 rows of page and 4 of scrollback make 7 Lines: of the letters a to t only the last six are
    // left, above the blank row of the last feed.
    EXPECT_EQ(listText(s), (Rows{"o", "p", "q", "r", "s", "t", ""}));
    for (const Line* l = s.lines.first; l; l = l->next)
        EXPECT_EQ(lineLength(*l), 8u);
}

TEST(ScreenScrollback, LineFeedAfterANarrowingKeepsNewRowsAtPageWidth)
{
    Screen s;
    shape(s, 8, 3, 4);
    s.setRow(2);
    // Eight feeds exceed the 4 rows of scrollback, so the limit is reached before the page narrows
    // and the feeds after it take over old Lines.
    for (int i = 0; i < 8; ++i)
        s.index();
    s.resize(5, 3);
    for (int i = 0; i < 8; ++i) {
        s.index(); // reuses Lines that left the page 8 cells wide
        ASSERT_SOUND(s);
    }
}

} // namespace
} // namespace vorn
