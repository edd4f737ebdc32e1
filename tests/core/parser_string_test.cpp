// Operating system commands (title, font set) and device control strings.

#include <gtest/gtest.h>

#include "core/support/parser_fixture.h"

namespace vorn::test {
namespace {

// One input and the state it must leave behind. The terminal starts with the title "vorn", so a
// case that expects "vorn" expects the title to stay as it was.
struct OscCase {
    const char* name;
    std::u16string input;
    std::u16string title;
    uint8_t bits; // besides the redraw
    uint8_t font;
    std::u16string row0;
};

std::ostream& operator<<(std::ostream& os, const OscCase& c) { return os << c.name; }

class Strings : public ::testing::TestWithParam<OscCase> {};

TEST_P(Strings, Act)
{
    const OscCase& c = GetParam();
    ParserTest p;
    p.feed(c.input);
    EXPECT_EQ(p.t.title, c.title);
    // Equality rather than a bit test: a case with 0 in bits also proves that neither the title
    // bit nor the font bit was raised.
    EXPECT_EQ(p.t.notifyBits, uint8_t(NOTIFY_REDRAW | c.bits));
    EXPECT_EQ(p.t.fontRequest, c.font);
    EXPECT_EQ(p.row(0), c.row0);
    // A line feed that ends a string must not move the cursor as well.
    EXPECT_EQ(p.screen().curY, 0u);
    EXPECT_EQ(p.t.decodedQueue.size(), 0u);
}

// Numbers 0 and 2 set the title. The number wraps at 2^32, so 4294967298 = 4294967296 + 2 counts
// as 2, and a missing number before the semicolon counts as 0. An ESC without a backslash after it
// is dropped and the text goes on: "a", ESC, "b" gives "ab". Without a semicolon the sequence is
// given up and the next character is printed.
INSTANTIATE_TEST_SUITE_P(
    Titles, Strings,
    ::testing::Values(OscCase{"bel", u"\033]0;hello\ax", u"hello", NOTIFY_TITLE, 0, u"x"},
                      OscCase{"escBackslash", u"\033]2;hello\033\\x", u"hello", NOTIFY_TITLE, 0, u"x"},
                      OscCase{"st", u"\033]2;hello\x9cx", u"hello", NOTIFY_TITLE, 0, u"x"},
                      OscCase{"sameTitle", u"\033]2;vorn\a", u"vorn", 0, 0, u""},
                      OscCase{"tabIsSpace", u"\033]2;a\tb\a", u"a b", NOTIFY_TITLE, 0, u""},
                      OscCase{"lineFeedEndsAndIsLost", u"\033]2;abc\nx", u"abc", NOTIFY_TITLE, 0, u"x"},
                      OscCase{"otherControlEnds", u"\033]2;abc\x01x", u"abc", NOTIFY_TITLE, 0, u"x"},
                      OscCase{"loneEscDropped", u"\033]2;a\033b\a", u"ab", NOTIFY_TITLE, 0, u""},
                      OscCase{"escEscBackslash", u"\033]2;a\033\033\\x", u"a", NOTIFY_TITLE, 0, u"x"},
                      OscCase{"delAndC1Kept", u"\033]2;a\x7f\x85\u3042\a", u"a\x7f\x85\u3042", NOTIFY_TITLE, 0, u""},
                      OscCase{"emptyNumberIsZero", u"\033];t\a", u"t", NOTIFY_TITLE, 0, u""},
                      OscCase{"emptyTitle", u"\033]2;\a", u"", NOTIFY_TITLE, 0, u""},
                      OscCase{"wrappedNumber", u"\033]4294967298;w\a", u"w", NOTIFY_TITLE, 0, u""},
                      OscCase{"iconNameIgnored", u"\033]1;icon\a", u"vorn", 0, 0, u""},
                      OscCase{"otherIgnored", u"\033]4;1;rgb:00/00/00\a\033]1;icon\a", u"vorn", 0, 0, u""},
                      OscCase{"noSemicolon", u"\033]2x", u"vorn", 0, 0, u"x"},
                      OscCase{"noNumber", u"\033]x", u"vorn", 0, 0, u"x"},
                      OscCase{"lastTitleWins", u"\033]2;a\a\033]2;b\a", u"b", NOTIFY_TITLE, 0, u""}));

// The name after '#' matches in either case. The number behind it is reduced to eight bits: 258 -
// 256 = 2, and 4294967298 leaves 2 as well. What follows the digits is ignored, as in "3x".
INSTANTIATE_TEST_SUITE_P(
    Fonts, Strings,
    ::testing::Values(OscCase{"font", u"\033]50;#vorn2\a", u"vorn", NOTIFY_FONT, 2, u""},
                      OscCase{"fontModulo", u"\033]50;#VORN258\a", u"vorn", NOTIFY_FONT, 2, u""},
                      OscCase{"fontMixedCase", u"\033]50;#vOrN3x\a", u"vorn", NOTIFY_FONT, 3, u""},
                      OscCase{"fontOutOfSetsStillRequested", u"\033]50;#vorn17\a", u"vorn", NOTIFY_FONT, 17, u""},
                      OscCase{"fontWrapped", u"\033]50;#vorn4294967298\a", u"vorn", NOTIFY_FONT, 2, u""},
                      OscCase{"fontWithoutNumber", u"\033]50;#vorn\a", u"vorn", 0, 0, u""},
                      OscCase{"fontWithoutName", u"\033]50;2\a", u"vorn", 0, 0, u""},
                      OscCase{"fontOtherName", u"\033]50;#vore2\a", u"vorn", 0, 0, u""},
                      OscCase{"fontNoHash", u"\033]50;xvorn2\a", u"vorn", 0, 0, u""}));

// The string is skipped up to its terminator, which may be ESC backslash, BEL or another control
// such as CR.
INSTANTIATE_TEST_SUITE_P(DeviceControl, Strings,
                         ::testing::Values(OscCase{"dcsDropped", u"\033P1;2\033\\x", u"vorn", 0, 0, u"x"},
                                           OscCase{"dcsSixelLike", u"\033Pq#0;2;0;0;0~~@@\033\\x", u"vorn", 0, 0, u"x"},
                                           OscCase{"dcsBel", u"\033P+q544e\ax", u"vorn", 0, 0, u"x"},
                                           OscCase{"dcsEndedByControl", u"\033Pabc\rx", u"vorn", 0, 0, u"x"}));

TEST(Strings, SameTitleAgainLeavesTheBitClear)
{
    ParserTest p;
    p.feed(u"\033]2;hello\a");
    EXPECT_TRUE(p.t.notifyBits & NOTIFY_TITLE);
    p.feed(u"\033]0;hello\033\\");
    // The bit raised by the first feed must not survive into the second, which sets an equal
    // title.
    EXPECT_FALSE(p.t.notifyBits & NOTIFY_TITLE);
    EXPECT_EQ(p.t.title, u"hello");
}

TEST(Strings, UnfinishedTitleHoldsBackWhatFollows)
{
    ParserTest p;
    p.feed(u"\033]2;long tit");
    EXPECT_EQ(p.t.title, u"vorn");
    p.feed(u"le");
    EXPECT_EQ(p.t.title, u"vorn");
    // Not even the redraw bit is set, since the unfinished sequence has changed nothing yet.
    EXPECT_EQ(p.t.notifyBits, 0);
    // ESC alone may be the first half of the terminator, so the title has to wait for one more
    // character.
    p.feed(u"\033");
    EXPECT_EQ(p.t.title, u"vorn");
    p.feed(u"\\after");
    EXPECT_EQ(p.t.title, u"long title");
    EXPECT_EQ(p.row(0), u"after");
}

TEST(Strings, NumberWaitsForWhatFollowsIt)
{
    ParserTest p;
    p.feed(u"\033]2");
    // ESC, ']' and '2' stay queued, because another digit or a semicolon could still follow.
    EXPECT_EQ(p.t.decodedQueue.size(), 3u);
    p.feed(u"x");
    EXPECT_EQ(p.row(0), u"x");
    EXPECT_EQ(p.t.decodedQueue.size(), 0u);
}

TEST(Strings, ReadStringCollectsAndConsumesTheTerminator)
{
    Terminal t;
    std::u16string in = u"ab\tc\033\\rest";
    t.decodedQueue.append(in.data(), in.size());
    size_t pos = 0;
    std::u16string text;
    ASSERT_EQ(readString(t, pos, text), ParseResult::complete);
    EXPECT_EQ(text, u"ab c");
    // Four units of text, then ESC and backslash, make 6; pos is left on the 'r' of "rest".
    EXPECT_EQ(pos, 6u);
    // "rest" has no terminator.
    EXPECT_EQ(readString(t, pos, text), ParseResult::incomplete);
}

} // namespace
} // namespace vorn::test
