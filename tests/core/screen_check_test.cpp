// checkScreen: every invariant of a Screen, and what it names when one is broken.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/screen_check.h"
#include "core/support/screen_check.h"

namespace vorn::test {
namespace {

// A 10 by 4 page under two scrollback Lines, with a region and a selection: every check has
// something to look at.
void soundScreen(Screen& s)
{
    // Ten columns, four page rows and room for two Lines of scrollback.
    shape(s, 10, 4, 2);
    labelRows(s);
    // The cursor goes down to the last row and the page then scrolls twice. That makes six Lines,
    // with the page at indexes 2 to 5; the fault texts below depend on these numbers.
    for (int i = 0; i < 5; ++i)
        s.index();
    // Set after the index() calls, so that those act on the whole page.
    s.setRegion(1, 2);
    // The ends lie on different Lines, which the selectionReversed case needs: swapping them has
    // to change their order.
    s.selectStart(1, 0);
    s.selectExtend(4, 2, SELECT_CHAR);
    s.curAttr = ATTR_BOLD | ATTR_BG;
}

TEST(CheckScreen, SoundScreensPass)
{
    Screen fresh;
    std::vector<ScreenFault> faults;
    // A Screen that was never given a shape must pass too. Both calls with a list share it, so one
    // check at the end covers them.
    EXPECT_TRUE(checkScreen(fresh, &faults));
    Screen s;
    soundScreen(s);
    EXPECT_TRUE(checkScreen(s, &faults));
    EXPECT_TRUE(checkScreen(s));
    EXPECT_TRUE(faults.empty()) << faultText(faults);
}

struct Breakage {
    const char* name;
    std::function<void(Screen&)> breakIt;
    std::function<void(Screen&)> mend; // so that the Screen can free its Lines
    ScreenFaultPart part;
    std::string fault;
};

// The mend for damage that leaves the list's links, last and count alone, since the Lines can then
// be freed as they are.
void nothing(Screen&) {}

// A Line that is in no Screen's list. It is static so that the pointer stays valid for the whole
// test; checkScreen reports a selection end outside the list just as it does a missing one.
const Line* stray()
{
    static Line line;
    return &line;
}

// Each case damages a fresh soundScreen, and its numbers come from there. A pageTop of 3 plus 4
// rows needs 7 Lines where there are 6, and a saveLines of 1 allows only 5. The mends for prevLink
// and last walk from the first Line to index 4 and index 5, so a change to the number of Lines in
// soundScreen must be followed here.
const Breakage kBreakages[] = {
    {"cursorColumn", [](Screen& s) { s.curX = 10; }, nothing, ScreenFaultPart::cursor, "curX >= pageW"},
    {"cursorRow", [](Screen& s) { s.curY = 4; }, nothing, ScreenFaultPart::cursor, "curY >= pageH"},
    {"curLineNone", [](Screen& s) { s.curLine = nullptr; }, nothing, ScreenFaultPart::curLine, "curLine == NULL"},
    {"curLineElsewhere", [](Screen& s) { s.curLine = s.lines.first; }, nothing, ScreenFaultPart::curLine,
     "curLine != curY"},
    {"regionBeyondPage", [](Screen& s) { s.region_btm = 4; }, nothing, ScreenFaultPart::region, "region_btm >= pageH"},
    {"regionReversed", [](Screen& s) { s.region_top = 3; }, nothing, ScreenFaultPart::region,
     "region_top >= region_btm"},
    {"wholePageRegion",
     [](Screen& s) {
         // These rows are in range and in order, so the region checks have nothing to report; the
         // fault is storing the whole page as a region at all.
         s.region_top = 0;
         s.region_btm = 3;
     },
     nothing, ScreenFaultPart::other, "whole page stored as a region"},
    {"selectionEndGone", [](Screen& s) { s.sel_btmLine = const_cast<Line*>(stray()); }, nothing,
     ScreenFaultPart::selection, "sel_btmLine == NULL"},
    {"selectionReversed", [](Screen& s) { std::swap(s.sel_topLine, s.sel_btmLine); }, nothing,
     ScreenFaultPart::selection, "sel_topLine > sel_btmLine"},
    {"selectionColumn", [](Screen& s) { s.sel_btmX = 11; }, nothing, ScreenFaultPart::selection, "sel_btmX > pageW"},
    {"emptySelection",
     [](Screen& s) {
         s.sel_btmLine = s.sel_topLine;
         s.sel_btmX = s.sel_topX;
     },
     nothing, ScreenFaultPart::other, "empty one-line selection"},
    {"columnsWithoutSelection",
     [](Screen& s) {
         // Clearing first takes the selection away, so the column set next stands alone.
         s.clearSelection();
         s.sel_topX = 2;
     },
     nothing, ScreenFaultPart::other, "no selection but columns set"},
    {"count", [](Screen& s) { s.lines.count += 1; }, [](Screen& s) { s.lines.count -= 1; }, ScreenFaultPart::other,
     "count 7 but 6 Lines linked"},
    {"prevLink", [](Screen& s) { s.lines.last->prev = nullptr; },
     [](Screen& s) { s.lines.last->prev = s.lines.first->next->next->next->next; }, ScreenFaultPart::other,
     "broken prev link at index 5"},
    {"last", [](Screen& s) { s.lines.last = s.lines.first; },
     [](Screen& s) { s.lines.last = s.lines.first->next->next->next->next->next; }, ScreenFaultPart::other,
     "last is not the end of the list"},
    {"circle", [](Screen& s) { s.lines.last->next = s.lines.first; }, [](Screen& s) { s.lines.last->next = nullptr; },
     ScreenFaultPart::other, "the list's links run in a circle"},
    {"view", [](Screen& s) { s.pageTop = 3; }, nothing, ScreenFaultPart::other, "pageTop 3 past the page"},
    {"scrollbackLimit", [](Screen& s) { s.saveLines = 1; }, nothing, ScreenFaultPart::other,
     "nbLines 6 beyond pageH + saveLines"},
    {"pageLineWidth", [](Screen& s) { s.lines.last->cells.pop_back(); }, nothing, ScreenFaultPart::other,
     "page Line 5 has 9 cells"},
    {"storedRunBit", [](Screen& s) { s.lines.first->cells[0].attr = RUN_CURSOR; }, nothing, ScreenFaultPart::other,
     "stored cell with attribute 32768"},
    {"curAttrWide", [](Screen& s) { s.curAttr = ATTR_WIDE; }, nothing, ScreenFaultPart::other,
     "curAttr 64 beyond the pen's attribute bits"},
};

// Names the case in the test output.
void PrintTo(const Breakage& b, std::ostream* os) { *os << b.name; }

class Broken : public ::testing::TestWithParam<Breakage> {};

TEST_P(Broken, IsNamed)
{
    const Breakage& b = GetParam();
    Screen s;
    soundScreen(s);
    b.breakIt(s);
    std::vector<ScreenFault> faults;
    EXPECT_FALSE(checkScreen(s));
    EXPECT_FALSE(checkScreen(s, &faults));
    // One breakage may cause several faults, so the expected one is looked for by part and exact
    // text and others are tolerated.
    bool found = false;
    for (const ScreenFault& f : faults)
        found = found || (f.part == b.part && f.text == b.fault);
    EXPECT_TRUE(found) << faultText(faults);
    // This must run before s is destroyed. The checks above are therefore EXPECTs, as a failed
    // ASSERT would return without mending.
    b.mend(s);
}

// The names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(All, Broken, ::testing::ValuesIn(kBreakages),
                         [](const ::testing::TestParamInfo<Breakage>& param) { return std::string(param.param.name); });

// dumpScreen prints the faults of its four parts, and only those.
TEST(CheckScreen, DumpPrintsItsPartsFaults)
{
    Screen s;
    soundScreen(s);
    s.curX = 10;
    s.curAttr = ATTR_WIDE;
    // A selection may end at column 10, one past the last cell, so 11 is the first bad value; for
    // the cursor, 10 is already too far.
    s.sel_btmX = 11;
    std::string dump = dumpText(s);
    // Matching on to "curLine" shows that the cursor's fault comes straight after its line, with
    // nothing in between.
    EXPECT_NE(dump.find("cursor  = 10x3\nERR: curX >= pageW\ncurLine"), std::string::npos) << dump;
    EXPECT_NE(dump.find("X=11\nERR: sel_btmX > pageW\n"), std::string::npos) << dump;
    // The pen's attribute fault belongs to the part "other", which the dump leaves out.
    EXPECT_EQ(dump.find("curAttr"), std::string::npos) << dump;
}

} // namespace
} // namespace vorn::test
