// Characters beyond U+FFFF and characters of width 0 in cells: joining, the operations that move
// and overwrite cells, copying and word selection, and the bounds on the cluster table.

#include <gtest/gtest.h>

#include <string>

#include "core/screen.h"
#include "core/screen_search.h"
#include "support/parser_fixture.h"
#include "support/screen_check.h"

namespace vorn {
namespace {

using test::ParserTest;

// A page row cell by cell: each cell's code points (UTF-16), '|' between cells, a right half
// shown as '>' when it holds its left half's character and as '?' otherwise. Trailing blank
// cells are cut.
std::u16string cellsOf(const Screen& s, uint32_t y)
{
    std::u16string out;
    size_t keep = 0;
    const Line* line = s.pageLine(y);
    for (uint32_t x = 0; x < s.pageW; ++x) {
        const Cell c = cellOf(*line, x);
        if (x > 0)
            out.push_back(u'|');
        if (c.attr & ATTR_WIDE_RIGHT) {
            const Cell left = x > 0 ? cellOf(*line, x - 1) : kBlankCell;
            out.push_back((left.attr & ATTR_WIDE) && left.ch == c.ch ? u'>' : u'?');
        } else {
            cellText(s, c, out);
        }
        if (c != kBlankCell)
            keep = out.size();
    }
    out.resize(keep);
    return out;
}

struct Case {
    const char* name;
    uint32_t width;
    std::u16string input; // decoded output, escape sequences and all
    std::u16string row0;  // cellsOf page row 0
    uint32_t curX;
};

std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

class Clusters : public ::testing::TestWithParam<Case> {};

TEST_P(Clusters, Cells)
{
    const Case& c = GetParam();
    ParserTest p(c.width, 3);
    p.t.cjkWidth = false;
    p.feed(c.input);
    EXPECT_EQ(cellsOf(p.screen(), 0), c.row0);
    EXPECT_EQ(p.screen().curX, c.curX);
    EXPECT_SOUND(p.screen());
}

const std::u16string k16Acutes(16, u'\u0301');

const Case kCases[] = {
    {"DecomposedAccent", 10, u"cafe\u0301!", u"c|a|f|e\u0301|!", 5},
    {"SeveralMarks", 10, u"a\u0301\u0302\u0323b", u"a\u0301\u0302\u0323|b", 2},
    {"MarkAtColumnZeroDropped", 10, u"\u0301x", u"x", 1},
    {"MarkAfterCarriageReturnDropped", 10, u"ab\r\u0301", u"a|b", 0},
    {"MarkJoinsCellBeforeCursor", 10, u"abc\x1b[2G\u0301", u"a\u0301|b|c", 1},
    {"MarkOnWideCharacter", 10, u"\u65E5\u0301x", u"\u65E5\u0301|>|x", 3},
    {"MarkWhileWrapPending", 3, u"abc\u0301", u"a|b|c\u0301", 2},
    {"MarkWhileWrapPendingOnWide", 4, u"ab\u65E5\u20DD", u"a|b|\u65E5\u20DD|>", 3},
    {"AtMostFifteenJoined", 4, u"a" + k16Acutes + u"b", u"a" + std::u16string(15, u'\u0301') + u"|b", 2},
    {"InsertModeJoinsWithoutInserting", 10, u"ab\x1b[4h\x1b[2G\u0301", u"a\u0301|b", 1},
    {"Emoji", 10, u"\U0001F600x", u"\U0001F600|>|x", 3},
    {"ExtensionB", 10, u"\U00020BB7\u91CE", u"\U00020BB7|>|\u91CE|>", 4},
    {"EmojiWithModifier", 10, u"\U0001F44D\U0001F3FD", u"\U0001F44D|>|\U0001F3FD|>", 4},
    {"ZeroWidthJoinerSequence", 10, u"\U0001F468\u200D\U0001F469", u"\U0001F468\u200D|>|\U0001F469|>", 4},
    {"VariationSelector16", 10, u"\u2764\uFE0Fx", u"\u2764\uFE0F|x", 2},
    {"Flag", 10, u"\U0001F1EF\U0001F1F5", u"\U0001F1EF|\U0001F1F5", 2},
    {"HangulJamo", 10, u"\u1100\u1161\u11A8x", u"\u1100\u1161\u11A8|>|x", 3},
    {"EmojiInLastColumnSplitByWrap", 3, u"ab\U0001F600", u"a|b|\U0001F600", 1},
    {"ClusterOverwritten", 10, u"e\u0301\rx", u"x", 1},
    {"WideClusterLeftHalfOverwritten", 10, u"\u65E5\u0301\rx", u"x|?", 1},
    {"WideClusterRightHalfOverwritten", 10, u"\u65E5\u0301\r\x1b[Cy", u"\u65E5\u0301|y", 2},
    {"ClusterErased", 10, u"ae\u0301b\x1b[2G\x1b[X", u"a| |b", 1},
    {"ClusterMovedByInsert", 10, u"e\u0301x\r\x1b[2@", u" | |e\u0301|x", 0},
    {"ClusterMovedByDelete", 10, u"abe\u0301x\r\x1b[2P", u"e\u0301|x", 0},
    {"EraseToEndOfLine", 10, u"ae\u0301\U0001F600\x1b[2G\x1b[K", u"a", 1},
};

INSTANTIATE_TEST_SUITE_P(All, Clusters, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

TEST(Clusters, AlikeClustersShareOneEntry)
{
    ParserTest p(20, 3);
    p.feed(u"e\u0301e\u0301\r\ne\u0301");
    const Screen& s = p.screen();
    EXPECT_EQ(s.clusters.size(), 1u);
    EXPECT_EQ(test::cellAt(s, 0, 0).ch, test::cellAt(s, 1, 0).ch);
    EXPECT_EQ(test::cellAt(s, 0, 1).ch, kClusterBase);
}

TEST(Clusters, ScrolledIntoScrollbackAndResized)
{
    ParserTest p(6, 2);
    p.screen().saveLines = 5;
    p.feed(u"e\u0301\U0001F600\r\n\r\n\r\n");
    Screen& s = p.screen();
    const Line* first = s.lines.first;
    ASSERT_NE(first, nullptr);
    std::u16string text;
    for (const Cell& c : first->cells)
        if (!(c.attr & ATTR_WIDE_RIGHT))
            cellText(s, c, text);
    EXPECT_EQ(text.substr(0, 4), u"e\u0301\U0001F600");
    p.t.resizeScreens(2, 2);
    p.t.resizeScreens(8, 3);
    EXPECT_SOUND(s);
}

// A flood of marks after one letter: the cell keeps its fifteen and the table does not grow.
TEST(Clusters, FloodOfMarksStaysBounded)
{
    ParserTest p(20, 3);
    p.feed(u"a");
    const std::u16string marks(1 << 16, u'\u0301');
    for (int i = 0; i < 8; ++i)
        p.feed(marks);
    EXPECT_LE(p.screen().clusters.size(), 15u);
    std::u16string text;
    cellText(p.screen(), test::cellAt(p.screen(), 0, 0), text);
    EXPECT_EQ(text, u"a" + std::u16string(15, u'\u0301'));
    EXPECT_EQ(p.screen().curX, 1u);
}

// Far more distinct clusters than the table holds, each soon scrolled away: the table is compacted
// rather than filled, and what the page shows stays right.
TEST(Clusters, TableIsCompactedWhenFull)
{
    ParserTest p(10, 2);
    std::u16string out;
    for (uint32_t i = 0; i < 3 * kMaxClusters; ++i) {
        out.push_back(char16_t(0x4E00 + i % 20000));
        out.push_back(char16_t(0x0300 + i / 20000));
        if (i % 5 == 4)
            out += u"\r\n";
    }
    p.feed(out);
    const Screen& s = p.screen();
    EXPECT_LE(s.clusters.size(), kMaxClusters);
    EXPECT_SOUND(s);
    // The first page row: the last full row of five clusters written.
    const uint32_t last = 3 * kMaxClusters - 1;
    const uint32_t first = last / 5 * 5 - 5;
    std::u16string expected;
    for (uint32_t i = first; i < first + 5; ++i) {
        expected += std::u16string{char16_t(0x4E00 + i % 20000), char16_t(0x0300 + i / 20000), u'|', u'>'};
        if (i + 1 < first + 5)
            expected.push_back(u'|');
    }
    EXPECT_EQ(cellsOf(s, 0), expected);
}

// The copied text holds each cluster whole and in order, characters beyond U+FFFF as their
// surrogate pairs; rows are joined as before.
TEST(Clusters, SelectionCopiesClustersWhole)
{
    ParserTest p(8, 3);
    p.feed(u"e\u0301\U0001F600\U00020BB7xy\r\n\u65E5\u0301");
    Screen& s = p.screen();
    s.selectStart(0, 0);
    s.selectExtend(8, 1, SELECT_CHAR);
    std::u16string text;
    s.selectionText(text);
    EXPECT_EQ(text, u"e\u0301\U0001F600\U00020BB7xy\r\n\u65E5\u0301");
}

// A joined mark belongs to its base's class: a word with a decomposed accent is one word.
TEST(Clusters, WordSelectionTakesJoinedMarks)
{
    ParserTest p(20, 3);
    p.feed(u"x cafe\u0301s y");
    Screen& s = p.screen();
    s.selectStart(3, 0);
    s.selectExtend(3, 0, SELECT_WORD);
    std::u16string text;
    s.selectionText(text);
    EXPECT_EQ(text, u"cafe\u0301s");
}

// The search reads a cell's whole cluster: a decomposed accent and an emoji are found as written.
TEST(Clusters, SearchReadsClusters)
{
    ParserTest p(20, 3);
    p.feed(u"a cafe\u0301 \U0001F600 b");
    const Screen& s = p.screen();
    TextRange m{};
    ASSERT_TRUE(findText(s, {u"fe\u0301", true, false}, 0, 0, m));
    EXPECT_EQ(m.topX, 4u);
    EXPECT_EQ(m.btmX, 6u);
    ASSERT_TRUE(findText(s, {u"\U0001F600 b", true, false}, 0, 0, m));
    EXPECT_EQ(m.topX, 7u);
    EXPECT_EQ(m.btmX, 11u);
    EXPECT_FALSE(findText(s, {u"cafe ", true, false}, 0, 0, m));
}

} // namespace
} // namespace vorn
