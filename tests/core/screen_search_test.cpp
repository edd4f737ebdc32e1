// Searching a Screen's text: case, rows joined by auto-wrap, wide characters, the scrollback
// limit, both directions; and Find Next's selection and view.

#include <gtest/gtest.h>

#include "core/casefold.h"
#include "core/screen_search.h"
#include "core/support/parser_fixture.h"
#include "core/support/screen_check.h"

namespace vorn {
namespace {

// Writes text as the parser would: "\n" is a carriage return and a line feed, everything else a
// printable character (wide where isWide says so).
void type(Screen& s, std::u16string_view text)
{
    for (char16_t c : text) {
        if (c == u'\n') {
            s.setCol(0);
            s.index();
        } else {
            s.writePrintable(c, false);
        }
    }
}

// Ten columns, four rows of page, the rest scrollback. List indices of the rows:
//   0 "Hello abc"   1 "hello ABC"   2 "0123456789" joined to 3 "wrapped"
//   4 "日本語テス" (ten cells) joined to 5 "ト"   6 "ＡＢＣ x"   7 "end"
void fill(Screen& s)
{
    test::shape(s, 10, 4, 20);
    type(s, u"Hello abc\nhello ABC\n0123456789wrapped\n日本語テスト\nＡＢＣ x\nend");
}

struct SearchCase {
    const char* name;
    std::u16string text;
    bool matchCase;
    bool up;
    uint32_t fromLine, fromX;
    bool found;
    TextRange range;
};

std::ostream& operator<<(std::ostream& os, const SearchCase& c) { return os << c.name; }

class Search : public ::testing::TestWithParam<SearchCase> {};

TEST_P(Search, Finds)
{
    const SearchCase& c = GetParam();
    Screen s;
    fill(s);
    ASSERT_EQ(s.nbLines(), 8u);
    TextRange m{99, 99, 99, 99};
    ASSERT_EQ(findText(s, {c.text, c.matchCase, c.up}, c.fromLine, c.fromX, m), c.found);
    if (c.found) {
        EXPECT_EQ(m.top, c.range.top);
        EXPECT_EQ(m.topX, c.range.topX);
        EXPECT_EQ(m.bottom, c.range.bottom);
        EXPECT_EQ(m.btmX, c.range.btmX);
    } else {
        EXPECT_EQ(m.top, 99u); // untouched
    }
}

constexpr uint32_t kEnd = 8; // one past the last Line

INSTANTIATE_TEST_SUITE_P(
    Table, Search,
    ::testing::Values(SearchCase{"anyCaseUpTakesTheNearest", u"abc", false, true, kEnd, 0, true, {1, 6, 1, 9}},
                      SearchCase{"matchCaseSkipsOtherCase", u"abc", true, true, kEnd, 0, true, {0, 6, 0, 9}},
                      SearchCase{"upFindsOnlyWhatStartsBefore", u"abc", false, true, 1, 6, true, {0, 6, 0, 9}},
                      SearchCase{"upBeforeTheFirstIsNotFound", u"hello", false, true, 0, 0, false, {}},
                      SearchCase{"downIncludesTheStart", u"hello", false, false, 0, 0, true, {0, 0, 0, 5}},
                      SearchCase{"downFromPastAMatch", u"hello", false, false, 0, 1, true, {1, 0, 1, 5}},
                      SearchCase{"matchCaseDown", u"Hello", true, false, 0, 1, false, {}},
                      SearchCase{"acrossAWrappedRow", u"89wr", false, true, kEnd, 0, true, {2, 8, 3, 2}},
                      SearchCase{"acrossAWrappedRowDown", u"789WRAP", false, false, 0, 0, true, {2, 7, 3, 4}},
                      SearchCase{"notAcrossAnUnwrappedRow", u"abchello", false, true, kEnd, 0, false, {}},
                      SearchCase{"downFromInsideTheJoinedRows", u"wrapped", false, false, 3, 0, true, {3, 0, 3, 7}},
                      SearchCase{"japanese", u"本語", true, true, kEnd, 0, true, {4, 2, 4, 6}},
                      SearchCase{"wideAcrossAWrappedRow", u"スト", true, true, kEnd, 0, true, {4, 8, 5, 2}},
                      SearchCase{"fullWidthInAnyCase", u"ａｂｃ", false, true, kEnd, 0, true, {6, 0, 6, 6}},
                      SearchCase{"fullWidthMatchCase", u"ａｂｃ", true, true, kEnd, 0, false, {}},
                      SearchCase{"blanksMatch", u"ｃ X", false, true, kEnd, 0, true, {6, 4, 6, 8}},
                      SearchCase{"notFound", u"abcd", false, true, kEnd, 0, false, {}},
                      SearchCase{"emptyIsNotFound", u"", false, true, kEnd, 0, false, {}}));

// Cells holding a base and joined marks, and characters beyond U+FFFF, as the parser stores them.
TEST(SearchClusters, MatchWholeCellsInEitherCase)
{
    test::ParserTest p(20, 3);
    p.feed(u"re\u0301sume\u0301 \U0001F600x");
    const Screen& s = p.screen();
    TextRange m;
    ASSERT_TRUE(findText(s, {u"E\u0301SUM", false, true}, s.nbLines(), 0, m));
    EXPECT_EQ((std::vector<uint32_t>{m.topX, m.btmX}), (std::vector<uint32_t>{1, 5}));
    EXPECT_FALSE(findText(s, {u"E\u0301SUM", true, true}, s.nbLines(), 0, m));
    EXPECT_FALSE(findText(s, {u"res", false, true}, s.nbLines(), 0, m)); // "e" alone is not the cell
    ASSERT_TRUE(findText(s, {u"\U0001F600X", false, false}, 0, 0, m));
    EXPECT_EQ((std::vector<uint32_t>{m.topX, m.btmX}), (std::vector<uint32_t>{7, 10}));
}

TEST(SearchFold, PairsOfCommonScripts)
{
    const std::pair<char32_t, char32_t> pairs[] = {
        {U'A', U'a'},   {U'z', U'z'},   {U'É', U'é'},   {U'×', U'×'}, {U'Ā', U'ā'}, {U'Ł', U'ł'},
        {U'Ÿ', U'ÿ'},   {U'Ž', U'ž'},   {U'İ', U'İ'},   {U'Ω', U'ω'}, {U'Ж', U'ж'}, {U'Ё', U'ё'},
        {U'Ｆ', U'ｆ'}, {U'ｆ', U'ｆ'}, {U'日', U'日'}, {U'1', U'1'},
    };
    for (const auto& [from, to] : pairs)
        EXPECT_EQ(uint32_t(foldCase(from)), uint32_t(to)) << uint32_t(from);
}

TEST(SearchLimit, OnlyTheLinesKept)
{
    Screen s;
    test::shape(s, 10, 3, 2);
    type(s, u"line0\nline1\nline2\nline3\nline4\nline5\nline6");
    ASSERT_EQ(s.nbLines(), 5u); // line2 to line6
    TextRange m;
    EXPECT_FALSE(findText(s, {u"line1", false, true}, s.nbLines(), 0, m));
    ASSERT_TRUE(findText(s, {u"line", false, false}, 0, 0, m));
    EXPECT_EQ(m.top, 0u);
    ASSERT_TRUE(findText(s, {u"line2", false, true}, s.nbLines(), 0, m));
    EXPECT_EQ(m.top, 0u);
}

// Find Next on numbered rows "n<i>": a page of 5 rows over 40 Lines.
class FindNext : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::shape(s, 12, 5, 100);
        for (int i = 0; i < 40; ++i) {
            std::u16string row = u"n";
            for (char c : std::to_string(i))
                row.push_back(char16_t(c));
            if (i == 8 || i == 30)
                row += u" word";
            type(s, row + (i < 39 ? u"\n" : u""));
        }
        ASSERT_EQ(s.nbLines(), 40u);
        ASSERT_EQ(s.pageTop, 35u);
    }
    uint32_t selectedLine() const { return uint32_t(s.indexOf(s.sel_topLine)); }
    Screen s;
};

TEST_F(FindNext, UpFromTheViewThenFromEachMatch)
{
    ASSERT_TRUE(findNext(s, {u"word", false, true}));
    EXPECT_EQ(selectedLine(), 30u);
    EXPECT_EQ(s.sel_btmLine, s.sel_topLine);
    EXPECT_EQ(s.sel_topX, 4u);
    EXPECT_EQ(s.sel_btmX, 8u);
    EXPECT_EQ(s.pageTop, 28u); // two rows of context above: as many as fit on both sides
    std::u16string copied;
    s.selectionText(copied);
    EXPECT_EQ(copied, u"word");

    ASSERT_TRUE(findNext(s, {u"word", false, true}));
    EXPECT_EQ(selectedLine(), 8u);
    EXPECT_EQ(s.pageTop, 6u);

    // Nothing more: view and selection stay.
    EXPECT_FALSE(findNext(s, {u"word", false, true}));
    EXPECT_EQ(selectedLine(), 8u);
    EXPECT_EQ(s.pageTop, 6u);

    ASSERT_TRUE(findNext(s, {u"word", false, false}));
    EXPECT_EQ(selectedLine(), 30u);
    EXPECT_EQ(s.pageTop, 28u); // below the view: the context rows under it
    EXPECT_SOUND(s);
}

TEST_F(FindNext, AMatchInViewLeavesTheView)
{
    s.setViewTop(28);
    ASSERT_TRUE(findNext(s, {u"N3", false, true}));
    EXPECT_EQ(selectedLine(), 32u); // "n32", the last row of the view
    EXPECT_EQ(s.pageTop, 28u);
    ASSERT_TRUE(findNext(s, {u"n3", false, false}));
    EXPECT_EQ(selectedLine(), 33u);
    EXPECT_EQ(s.pageTop, 33u - 5 + 1 + 2); // context where there is room: two rows are left
}

} // namespace
} // namespace vorn
