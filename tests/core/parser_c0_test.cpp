// Printable characters, C0 controls and the ISO 2022 designations of G0.

#include <gtest/gtest.h>

#include "core/decoding.h"
#include "core/support/parser_fixture.h"

namespace vorn::test {
namespace {

// Input for a fresh page, with the expected text of its first two rows and the final zero-based
// cursor position. Trailing blanks are not part of the expected rows.
struct TextCase {
    const char* name;
    std::u16string input;
    std::u16string row0;
    std::u16string row1;
    uint32_t curX;
    uint32_t curY;
};

std::ostream& operator<<(std::ostream& os, const TextCase& c) { return os << c.name; }

class C0Controls : public ::testing::TestWithParam<TextCase> {};

// Each case gets its own 20 by 5 terminal, so column 19 is the last one and nothing carries over
// between cases.
TEST_P(C0Controls, ActOnThePage)
{
    const TextCase& c = GetParam();
    ParserTest p(20, 5);
    p.feed(c.input);
    EXPECT_EQ(p.row(0), c.row0);
    EXPECT_EQ(p.row(1), c.row1);
    EXPECT_EQ(p.screen().curX, c.curX);
    EXPECT_EQ(p.screen().curY, c.curY);
}

// Tab stops lie every eight columns: after "a" the tab moves to column 8, so "b" leaves the cursor
// at 9. Three tabs go to 8, 16 and then 19, where "z" is written and the cursor stays in the last
// column. The NUL is appended separately because it would end a plain literal, and the literals
// split before "b" since that letter would extend the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Table, C0Controls,
    ::testing::Values(TextCase{"plain", u"abc", u"abc", u"", 3, 0},
                      TextCase{"backspaceOverwrites", u"ab\bc", u"ac", u"", 2, 0},
                      TextCase{"backspaceStopsAtColumn0", u"\b\bx", u"x", u"", 1, 0},
                      TextCase{"tabToNextStop", u"a\tb", u"a       b", u"", 9, 0},
                      TextCase{"tabStopsAtLastColumn", u"\t\t\tz", u"                   z", u"", 19, 0},
                      TextCase{"lineFeedKeepsColumn", u"ab\ncd", u"ab", u"  cd", 4, 1},
                      TextCase{"verticalTabIsLineFeed", u"ab\vcd", u"ab", u"  cd", 4, 1},
                      TextCase{"formFeedIsLineFeed", u"ab\fcd", u"ab", u"  cd", 4, 1},
                      TextCase{"carriageReturn", u"abc\rX", u"Xbc", u"", 1, 0},
                      TextCase{"crLf", u"ab\r\ncd", u"ab", u"cd", 2, 1},
                      TextCase{"ignoredControls",
                               std::u16string(u"a\x01\x02\x03\x04\x06\x0e\x0f\x10\x1a\x1c\x1f"
                                              u"b")
                                   + char16_t(0) + u"c",
                               u"abc", u"", 3, 0},
                      TextCase{"delAndC1AreCharacters",
                               u"a\x7f\x85\x9b"
                               u"b",
                               u"a\x7f\x85\x9b"
                               u"b",
                               u"", 5, 0},
                      TextCase{"autoWrap", u"abcdefghijklmnopqrstuv", u"abcdefghijklmnopqrst", u"uv", 2, 1}));

// Both cells hold the same character and differ only in the flag that tells left half from right
// half; the current attribute, here bold, goes into each.
TEST(Printable, WideCharacterTakesTwoCells)
{
    ParserTest p(20, 5);
    p.t.currentScreen->curAttr = ATTR_BOLD;
    p.feed(u"\u3042x");
    Cell left = cellAt(p.screen(), 0, 0), right = cellAt(p.screen(), 1, 0);
    EXPECT_EQ(left.ch, 0x3042);
    EXPECT_EQ(left.attr, ATTR_BOLD | ATTR_WIDE);
    EXPECT_EQ(right.ch, 0x3042);
    EXPECT_EQ(right.attr, ATTR_BOLD | ATTR_WIDE_RIGHT);
    EXPECT_EQ(cellAt(p.screen(), 2, 0).ch, u'x');
}

// "abc" fills columns 0 to 2, so the left half takes column 3 and the right half wraps to the
// start of the next line. No blank is left in the last column, and the cursor ends just after the
// right half, at (1, 1).
TEST(Printable, WideCharacterInLastColumnSplitsAcrossLines)
{
    ParserTest p(4, 3);
    p.feed(u"abc\u3042");
    EXPECT_EQ(cellAt(p.screen(), 3, 0).attr, ATTR_WIDE);
    EXPECT_EQ(cellAt(p.screen(), 0, 1).attr, ATTR_WIDE_RIGHT);
    EXPECT_EQ(cellAt(p.screen(), 0, 1).ch, 0x3042);
    EXPECT_EQ(p.screen().curX, 1u);
    EXPECT_EQ(p.screen().curY, 1u);
}

// U+00B1 takes one cell or two depending on the setting; the "x" after it then leaves the cursor
// at 2 or 3.
TEST(Printable, AmbiguousWidthFollowsCjkWidth)
{
    for (bool cjk : {false, true}) {
        ParserTest p(20, 5);
        p.t.cjkWidth = cjk;
        p.feed(u"\u00b1x");
        EXPECT_EQ(p.screen().curX, cjk ? 3u : 2u) << cjk;
    }
}

TEST(Printable, WrittenCellsTakeTheColours)
{
    ParserTest p(20, 5);
    Screen& s = p.screen();
    s.curAttr = ATTR_FG | ATTR_BG;
    s.curFg = 3;
    s.curBg = 200;
    p.feed(u"q");
    Cell c = cellAt(s, 0, 0);
    EXPECT_EQ(c.attr, ATTR_FG | ATTR_BG);
    EXPECT_EQ(c.fg, 3);
    EXPECT_EQ(c.bg, 200);
}

TEST(Bell, BeepsOnlyWithUseBell)
{
    // A static counter can be reached by the hook without a capture. It is cleared explicitly
    // because its value would survive into a repeated run of the test.
    static int beeps;
    beeps = 0;
    ParserTest p(20, 5);
    p.t.beepHook = [] { ++beeps; };
    p.feed(u"\a");
    EXPECT_EQ(beeps, 1);
    p.t.useBell = false;
    // With the bell off the hook stays silent, but the control was still read, so a redraw is
    // requested and nothing is printed.
    p.feed(u"\a");
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(p.t.notifyBits, NOTIFY_REDRAW);
    EXPECT_EQ(p.row(0), u"");
    EXPECT_EQ(p.screen().curX, 0u);
}

TEST(Bell, WithoutHookNothingHappens)
{
    ParserTest p(20, 5);
    p.feed(u"\a");
    EXPECT_EQ(p.t.notifyBits, NOTIFY_REDRAW);
}

// An empty feed must clear stale bits, hence the start from 0xFF. A lone ESC is an incomplete
// sequence: it stays queued and requests no redraw. The "D" completes ESC D, which moves the
// cursor down a line and empties the queue.
TEST(FeedParser, RedrawOnlyWhenSomethingWasRead)
{
    ParserTest p(20, 5);
    p.t.notifyBits = 0xFF;
    p.feed(u"");
    EXPECT_EQ(p.t.notifyBits, 0);
    p.feed(u"\033");
    EXPECT_EQ(p.t.notifyBits, 0);
    EXPECT_EQ(p.t.decodedQueue.size(), 1u);
    p.feed(u"D");
    EXPECT_EQ(p.t.notifyBits, NOTIFY_REDRAW);
    EXPECT_EQ(p.t.decodedQueue.size(), 0u);
    EXPECT_EQ(p.screen().curY, 1u);
}

TEST(FeedParser, ShowsThePageWhenScrollOnOutput)
{
    ParserTest p(20, 3);
    p.t.primaryScreen.saveLines = 10;
    p.feed(u"1\n2\n3\n4\n5\n");
    Screen& s = p.screen();
    // If no lines had scrolled off, a pageTop of 0 would already be the bottom position and the
    // checks below would prove nothing.
    ASSERT_GT(s.nbLines(), s.pageH);
    // Scrolls the view to the oldest line. Output leaves it there while the mode is off and brings
    // it back to the last page once the mode is on.
    s.pageTop = 0;
    p.t.modes &= ~MODE_SCROLL_ON_OUTPUT;
    p.feed(u"x");
    EXPECT_EQ(s.pageTop, 0u);
    p.t.modes |= MODE_SCROLL_ON_OUTPUT;
    p.feed(u"y");
    EXPECT_EQ(s.pageTop, s.nbLines() - s.pageH);
}

struct CharsetCase {
    const char* name;
    std::u16string input;
    std::u16string row0;
};

std::ostream& operator<<(std::ostream& os, const CharsetCase& c) { return os << c.name; }

class Designations : public ::testing::TestWithParam<CharsetCase> {};

TEST_P(Designations, MapG0)
{
    const CharsetCase& c = GetParam();
    ParserTest p(20, 5);
    p.t.cjkWidth = false;
    p.feed(c.input);
    std::u16string cells;
    // Reads the cells directly and skips right halves, so a wide character appears once in the
    // result.
    for (uint32_t x = 0; x < 20; ++x)
        if (!(cellAt(p.screen(), x, 0).attr & ATTR_WIDE_RIGHT))
            cells.push_back(cellAt(p.screen(), x, 0).ch);
    // Unwritten cells read as spaces and are trimmed, so an expected row cannot end in a space.
    while (!cells.empty() && cells.back() == u' ')
        cells.pop_back();
    EXPECT_EQ(cells, c.row0);
}

// Katakana maps 0x21 to 0x5F onto U+FF61 to U+FF9F, so "1" (0x31) becomes U+FF71, while space and
// "`" fall outside and pass unchanged. Kanji pairs are EUC-JP codes with the high bits clear: 0x24
// 0x22 corresponds to 0xA4A2, which is U+3042. A pair without a mapping prints as its two separate
// characters.
INSTANTIATE_TEST_SUITE_P(Table, Designations,
                         ::testing::Values(CharsetCase{"katakana", u"\033(I1", u"\uff71"},
                                           CharsetCase{"katakanaRange", u"\033(I!_ `", u"\uff61\uff9f `"},
                                           CharsetCase{"backToAscii", u"\033(I1\033(B1", u"\uff711"},
                                           CharsetCase{"romanIsAscii", u"\033(I1\033(J1", u"\uff711"},
                                           CharsetCase{"kanjiB", u"\033$B\x30\x21", u"\u4e9c"},
                                           CharsetCase{"kanjiAt", u"\033$@\x30\x21", u"\u4e9c"},
                                           CharsetCase{"kanjiThenAscii", u"\033$B\x30\x21\x24\x22\033(Bab",
                                                       u"\u4e9c\u3042ab"},
                                           CharsetCase{"unmappedPairIsTwoCharacters", u"\033$B(~\033(B", u"(~"},
                                           CharsetCase{"spaceIsNotAPair", u"\033$B \x30\x21", u" \u4e9c"},
                                           CharsetCase{"multiByteG0WithParen", u"\033$(Dab", u"ab"},
                                           CharsetCase{"otherSetsIgnored", u"\033(0a\033)Bb\033*0c\033+Ad", u"abcd"},
                                           CharsetCase{"unknownMultiByteFinalIgnored", u"\033$Zab", u"ab"}));

// The first half of a pair stays in decodedQueue without moving the cursor, so a pair split
// between two feeds still prints as one character.
TEST(Designations, KanjiWaitsForItsSecondCodeUnit)
{
    ParserTest p(20, 5);
    p.feed(u"\033$B\x30");
    EXPECT_EQ(p.screen().curX, 0u);
    EXPECT_EQ(p.t.decodedQueue.size(), 1u);
    p.feed(u"\x21");
    EXPECT_EQ(cellAt(p.screen(), 0, 0).ch, 0x4e9c);
    EXPECT_EQ(p.t.decodedQueue.size(), 0u);
}

// The designation belongs to the terminal, not to a single feed, so the "1" in the second feed is
// still katakana. ESC c returns to set 0 and homes the cursor, which is why the plain "1" lands in
// the first cell.
TEST(Designations, SurviveBatchesAndResetClearsThem)
{
    ParserTest p(20, 5);
    p.feed(u"\033(I");
    p.feed(u"1");
    EXPECT_EQ(p.t.designatedSet, 1);
    EXPECT_EQ(cellAt(p.screen(), 0, 0).ch, 0xff71);
    p.feed(u"\033c1");
    EXPECT_EQ(p.t.designatedSet, 0);
    EXPECT_EQ(cellAt(p.screen(), 0, 0).ch, u'1');
}

} // namespace
} // namespace vorn::test

namespace vorn::test {
namespace {

// Text is written as if by writeChar for each character (both halves for a wide one), whatever
// the page width, the width setting and where the run starts.
TEST(Printable, TextRunsMatchWriteChar)
{
    // Mixes narrow, wide and ambiguous characters with DEL and a C1 code, which print like text.
    // It fills at least 28 cells, so on narrow pages it also scrolls past the four rows.
    const std::u16string text = u"ab\u3042c\u00b1\u4e9cdef\u3044\u3046 g\x7f\u0085h\u30a2\u00a7ij\u3048k";
    for (bool cjk : {false, true})
        for (uint32_t w = 1; w <= 9; ++w)
            for (size_t start = 0; start < 3; ++start) {
                ParserTest p(w, 4);
                p.t.cjkWidth = cjk;
                Screen reference;
                reference.resize(w, 4);
                std::u16string lead(start, u'.');
                for (char16_t c : lead + text) {
                    // The reference gets one writeChar call per cell, so a wide character may
                    // split across lines here just as it must in the parser.
                    if (isWide(c, cjk)) {
                        reference.writeChar(c, ATTR_WIDE);
                        reference.writeChar(c, ATTR_WIDE_RIGHT);
                    } else {
                        reference.writeChar(c, 0);
                    }
                }
                // Feeding the dots separately makes the text a run of its own that begins wherever
                // they left the cursor, including after a wrap on the narrowest pages.
                p.feed(lead);
                p.feed(text);
                // The assertion below names only the cell, so the trace adds which of the 54
                // combinations failed.
                SCOPED_TRACE(testing::Message() << "width " << w << " start " << start << " cjk " << cjk);
                for (uint32_t y = 0; y < 4; ++y)
                    for (uint32_t x = 0; x < w; ++x)
                        ASSERT_EQ(cellAt(p.screen(), x, y), cellAt(reference, x, y)) << x << "," << y;
                EXPECT_EQ(p.screen().curX, reference.curX);
                EXPECT_EQ(p.screen().curY, reference.curY);
                // After a write in the last column the cursor stays there, so its position alone
                // does not show whether the next character must wrap; the flag has to match too.
                EXPECT_EQ(p.screen().wrapPending, reference.wrapPending);
            }
}

} // namespace
} // namespace vorn::test
