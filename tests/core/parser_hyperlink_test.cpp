// OSC 8 hyperlinks: the cells they mark, and the marks moving with their cells.

#include <gtest/gtest.h>

#include <string>

#include "core/support/parser_fixture.h"
#include "core/urlscan.h"

namespace vorn::test {
namespace {

// Each cell of a row as its link's URI, "-" for none, joined by "|".
std::string linksOf(Terminal& t, uint32_t row)
{
    std::string out;
    const Screen& s = *t.currentScreen;
    for (uint32_t x = 0; x < s.pageW; ++x) {
        if (x)
            out += "|";
        // A cell without a link gives a null pointer here and becomes "-". Otherwise each UTF-16
        // unit is narrowed to one char, so the URIs in these tests must stay ASCII.
        const std::u16string* uri = t.links.uri(linkAtCell(s, x, row));
        out += uri ? std::string(uri->begin(), uri->end()) : "-";
    }
    return out;
}

TEST(Hyperlink, MarksTheCellsWrittenUntilItEnds)
{
    ParserTest p(6, 3);
    // The second OSC 8 has an empty URI, which ends the link, so d is written unmarked.
    p.feed(u"a\033]8;;http://x\033\\bc\033]8;;\033\\d");
    EXPECT_EQ(p.row(0), u"abcd");
    EXPECT_EQ(linksOf(p.t, 0), "-|http://x|http://x|-|-|-");
}

TEST(Hyperlink, SgrResetKeepsTheLinkAndColoursStay)
{
    ParserTest p(6, 3);
    // Each \a is the BEL that ends an OSC string, and the letter after it is text, so the row
    // reads bcd. SGR 0 falls between b and c while the link is open, and c must still be marked.
    p.feed(u"\033[31m\033]8;;http://x\ab\033[0mc\033]8;;\ad");
    EXPECT_EQ(linksOf(p.t, 0), "http://x|http://x|-|-|-|-");
    const Cell b = cellAt(p.screen(), 0, 0);
    EXPECT_TRUE(b.attr & ATTR_FG);
}

TEST(Hyperlink, IdJoinsPiecesAndDistinguishesEqualUris)
{
    ParserTest p(8, 3);
    // The cells are a (id 1), b (no link), c (id 1 again) and d (id 2), all linked ones with the
    // same URI. Equal id and URI give one link number across the gap, while another id gives a new
    // one.
    p.feed(u"\033]8;id=1;http://x\aa\033]8;;\ab\033]8;id=1;http://x\ac\033]8;id=2;http://x\ad\033]8;;\a");
    const Screen& s = p.screen();
    EXPECT_EQ(linkAtCell(s, 0, 0), linkAtCell(s, 2, 0));
    EXPECT_NE(linkAtCell(s, 0, 0), linkAtCell(s, 3, 0));
    EXPECT_EQ(linkAtCell(s, 1, 0), 0u);
    EXPECT_EQ(*p.t.links.uri(linkAtCell(s, 3, 0)), u"http://x");
}

TEST(Hyperlink, AnOverlongUriEndsTheLinkInForce)
{
    ParserTest p(8, 3);
    // The prefix is 9 characters, so this URI is 9 over the limit and the next one is exactly
    // kMaxUri long.
    std::u16string longUri = u"http://x/" + std::u16string(LinkTable::kMaxUri, u'a');
    std::u16string fits = u"http://x/" + std::u16string(LinkTable::kMaxUri - 9, u'a');
    p.feed(u"\033]8;;http://x\aa\033]8;;" + longUri + u"\ab\033]8;;" + fits + u"\ac");
    EXPECT_EQ(p.row(0), u"abc");
    EXPECT_NE(linkAtCell(p.screen(), 0, 0), 0u);
    EXPECT_EQ(linkAtCell(p.screen(), 1, 0), 0u);
    ASSERT_NE(p.t.links.uri(linkAtCell(p.screen(), 2, 0)), nullptr);
    EXPECT_EQ(*p.t.links.uri(linkAtCell(p.screen(), 2, 0)), fits);
}

struct MoveCase {
    const char* name;
    std::u16string then; // after "ab" linked at columns 1 and 2 of row 1
    uint32_t row;
    std::string links;
};

std::ostream& operator<<(std::ostream& os, const MoveCase& c) { return os << c.name; }

class HyperlinkMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(HyperlinkMoves, WithItsCells)
{
    const MoveCase& c = GetParam();
    ParserTest p(5, 3);
    // Closing the link here keeps text in the second feed unmarked, as the z of "overwritten"
    // needs.
    p.feed(u"\033[2;2H\033]8;;u\aab\033]8;;\a");
    p.feed(c.then);
    EXPECT_EQ(linksOf(p.t, c.row), c.links) << c.name;
}

// Positions in sequences count from 1, while row and the link list count from 0. In insertChars
// two blanks enter at column 0 and push the marks from columns 1 and 2 to 3 and 4, the last ones.
INSTANTIATE_TEST_SUITE_P(Table, HyperlinkMoves,
                         ::testing::Values(MoveCase{"stays", u"", 1, "-|u|u|-|-"},
                                           MoveCase{"scrollUp", u"\033[S", 0, "-|u|u|-|-"},
                                           MoveCase{"scrollDown", u"\033[T", 2, "-|u|u|-|-"},
                                           MoveCase{"insertLine", u"\033[2;1H\033[L", 2, "-|u|u|-|-"},
                                           MoveCase{"deleteLine", u"\033[1;1H\033[M", 0, "-|u|u|-|-"},
                                           MoveCase{"insertChars", u"\033[2;1H\033[2@", 1, "-|-|-|u|u"},
                                           MoveCase{"deleteChar", u"\033[2;1H\033[P", 1, "u|u|-|-|-"},
                                           MoveCase{"eraseLine", u"\033[2;3H\033[K", 1, "-|u|-|-|-"},
                                           MoveCase{"eraseChars", u"\033[2;2H\033[X", 1, "-|-|u|-|-"},
                                           MoveCase{"eraseDisplay", u"\033[2J", 1, "-|-|-|-|-"},
                                           MoveCase{"overwritten", u"\033[2;3Hz", 1, "-|u|-|-|-"}));

TEST(HyperlinkMoves, WithAResize)
{
    ParserTest p(5, 3);
    p.feed(u"\033[2;2H\033]8;;u\aab\033]8;;\a");
    p.t.resizeScreens(8, 2);
    // The linked cells keep their Line and columns, wherever the resize puts the Line.
    const uint32_t row = p.row(0) == u" ab" ? 0 : 1;
    // If the text were on neither row, row would be 1 and this check would fail before the links
    // are compared.
    EXPECT_EQ(p.row(row), u" ab");
    EXPECT_EQ(linksOf(p.t, row), "-|u|u|-|-|-|-|-");
    // Two columns cut off b, so a's mark is the one left.
    p.t.resizeScreens(2, 2);
    EXPECT_EQ(linksOf(p.t, row), "-|u");
}

TEST(Hyperlink, CtrlClickTargetsTheLinkBeforeAPlainUrl)
{
    ParserTest p(40, 3);
    // The linked text fills columns 0 to 21 and a blank sits at 22. The plain URL starts at 23 and
    // is 22 long, so 17 characters fit on this row of 40 and 5 wrap to the next, yet the whole URL
    // is expected.
    p.feed(u"\033]8;;https://linked.example/\ahttps://shown.example/\033]8;;\a https://plain.example/");
    std::u16string uri;
    ASSERT_TRUE(uriAtCell(p.screen(), p.t.links, 3, 0, uri));
    EXPECT_EQ(uri, u"https://linked.example/");
    ASSERT_TRUE(uriAtCell(p.screen(), p.t.links, 30, 0, uri));
    EXPECT_EQ(uri, u"https://plain.example/");
    EXPECT_FALSE(uriAtCell(p.screen(), p.t.links, 22, 0, uri));
}

} // namespace
} // namespace vorn::test
