// Which view rows an operation marks as changed, for the window to repaint: one row per cell
// write and erase, the rows that move for line insertion and deletion, everything for a scroll,
// a view move, a resize and a change of the selection; nothing for a cursor move.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/screen.h"

namespace vorn {
namespace {

// A 10x6 page with 4 scrollback Lines above it, cursor at row 2 column 3; the record is taken
// once before the operation, and the rows it leaves are written as x (marked) and . (not).
struct DamageCase {
    const char* name;
    std::function<void(Screen&)> op;
    const char* rows;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

void writeText(Screen& s, const char16_t* text)
{
    for (; *text; ++text)
        s.writeChar(*text, 0);
}

std::string marked(Screen& s)
{
    std::vector<uint8_t> rows;
    s.takeDamage(rows);
    std::string out;
    for (uint8_t r : rows)
        out += r ? 'x' : '.';
    return out;
}

class ScreenDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(ScreenDamage, MarksTheRowsThatChanged)
{
    const DamageCase& c = GetParam();
    Screen s;
    s.saveLines = 4;
    s.resize(10, 6);
    for (int i = 0; i < 9; ++i)
        s.index(); // the scrollback fills
    s.setRow(2);
    s.setCol(3);
    marked(s);
    c.op(s);
    EXPECT_EQ(marked(s), c.rows);
    EXPECT_EQ(marked(s), "......") << "the record starts again empty";
}

const DamageCase kDamageCases[] = {
    {"NothingDone", [](Screen&) {}, "......"},
    {"WriteChar", [](Screen& s) { s.writeChar('a', 0); }, "..x..."},
    {"WriteRun", [](Screen& s) { s.writeRun(u"abc", 3, false); }, "..x..."},
    {"WriteRunThatWraps", [](Screen& s) { s.writeRun(u"abcdefghij", 10, false); }, "..xx.."},
    {"WriteWithSelection",
     [](Screen& s) {
         s.selectStart(0, 5);
         s.selectExtend(4, 5, SELECT_CHAR);
         marked(s);
         s.writeChar('a', 0);
     },
     "..x..."},
    {"CursorMoves",
     [](Screen& s) {
         s.setRow(4);
         s.moveCol(2);
         s.tab(1);
         s.saveCursor();
         s.restoreCursor();
     },
     "......"},
    {"LineFeedWithinThePage", [](Screen& s) { s.index(); }, "......"},
    {"LineFeedOnTheBottomRow",
     [](Screen& s) {
         s.setRow(5);
         marked(s);
         s.index();
     },
     "xxxxxx"},
    {"LineFeedAtARegionBottom",
     [](Screen& s) {
         s.setRegion(1, 3);
         s.setRow(3);
         s.index();
     },
     "xxxxxx"},
    {"ReverseIndexOnTheTopRow",
     [](Screen& s) {
         s.setRow(0);
         s.reverseIndex();
     },
     "xxxxxx"},
    {"ScrollUp", [](Screen& s) { s.scrollRegion(1); }, "xxxxxx"},
    {"InsertLines", [](Screen& s) { s.insertLines(1); }, "..xxxx"},
    {"DeleteLinesInARegion",
     [](Screen& s) {
         s.setRegion(1, 3);
         s.deleteLines(1);
     },
     "..xx.."},
    {"InsertChars", [](Screen& s) { s.insertChars(2); }, "..x..."},
    {"DeleteChars", [](Screen& s) { s.deleteChars(2); }, "..x..."},
    {"EraseChars", [](Screen& s) { s.eraseChars(2); }, "..x..."},
    {"EraseLine", [](Screen& s) { s.eraseLine(2); }, "..x..."},
    {"EraseBelow", [](Screen& s) { s.eraseDisplay(0); }, "..xxxx"},
    {"EraseAbove", [](Screen& s) { s.eraseDisplay(1); }, "xxx..."},
    {"EraseAll", [](Screen& s) { s.eraseDisplay(2); }, "xxxxxx"},
    {"EraseWithABadMode", [](Screen& s) { s.eraseDisplay(3); }, "......"},
    {"ViewMoves", [](Screen& s) { s.setViewTop(1); }, "xxxxxx"},
    {"ViewAlreadyThere", [](Screen& s) { s.setViewTop(s.bottomTop()); }, "......"},
    {"ViewBeyondTheEndIsClamped", [](Screen& s) { s.setViewTop(100); }, "......"},
    {"WriteWhileScrolledBack",
     [](Screen& s) {
         s.setViewTop(s.bottomTop() - 2);
         marked(s);
         s.setRow(0);
         writeText(s, u"top"); // page row 0 is view row 2
         s.setRow(5);
         s.setCol(0);
         writeText(s, u"bottom"); // below the view
     },
     "..x..."},
    {"Resize", [](Screen& s) { s.resize(12, 6); }, "xxxxxx"},
    {"ResizeToTheSameSize", [](Screen& s) { s.resize(10, 6); }, "......"},
    {"SelectionChanges",
     [](Screen& s) {
         s.selectStart(1, 0);
         s.selectExtend(5, 1, SELECT_CHAR);
     },
     "xxxxxx"},
    {"SelectionUnchanged",
     [](Screen& s) {
         s.selectStart(1, 0);
         s.selectExtend(5, 1, SELECT_CHAR);
         marked(s);
         s.selectExtend(5, 1, SELECT_CHAR);
     },
     "......"},
    {"WriteThatEndsTheSelection",
     [](Screen& s) {
         s.selectStart(0, 2);
         s.selectExtend(6, 2, SELECT_CHAR);
         marked(s);
         s.writeChar('a', 0); // inside it: every selected row is drawn plain again
     },
     "xxxxxx"},
};

INSTANTIATE_TEST_SUITE_P(Operations, ScreenDamage, ::testing::ValuesIn(kDamageCases),
                         [](const ::testing::TestParamInfo<DamageCase>& each) { return each.param.name; });

TEST(ScreenDamage, ANewScreenIsWhollyChanged)
{
    Screen s;
    s.resize(10, 3);
    EXPECT_EQ(marked(s), "xxx");
}

} // namespace
} // namespace vorn
