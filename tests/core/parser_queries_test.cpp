// What today's programs ask the terminal: mode reports, the version, the keyboard protocol's
// flags, and the strings that must be consumed without showing.

#include <gtest/gtest.h>

#include <string>

#include "core/support/parser_fixture.h"

namespace vorn::test {
namespace {

TEST(Enquiry, AnswersNothingUnlessAnAnswerbackIsSet)
{
    ParserTest p;
    // The literal is split because b is a hex digit and would otherwise become part of the \x
    // escape.
    p.feed(u"a\x05"
           u"b");
    EXPECT_EQ(p.replies(), "");
    EXPECT_EQ(p.row(0), u"ab");
    p.t.answerback = u"vorn\u65e5";
    // Encoding 4 sends UTF-8: U+65E5 leaves as the three bytes e6 97 a5.
    p.t.outputEncoding = 4;
    p.feed(u"\x05");
    EXPECT_EQ(p.replies(), "vorn\xe6\x97\xa5");
}

TEST(Enquiry, IdentifyRequestsKeepTheDeviceAttributes)
{
    ParserTest p;
    // ESC Z and CSI c get the same answer, one reply for each request.
    p.feed(u"\033Z\033[c");
    EXPECT_EQ(p.replies(), "\033[?1;2c\033[?1;2c");
}

struct ModeCase {
    const char* name;
    std::u16string before; // sent first
    std::u16string query;
    std::string reply;
};

std::ostream& operator<<(std::ostream& os, const ModeCase& c) { return os << c.name; }

class ModeReport : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ModeReport, Answers)
{
    const ModeCase& c = GetParam();
    ParserTest p;
    p.feed(c.before);
    // Reading the replies empties them, so anything the setup sequence caused is dropped and the
    // comparison below sees the query's answer alone.
    p.replies();
    p.feed(c.query);
    EXPECT_EQ(p.replies(), c.reply);
}

const std::u16string kNone;

// The digit before $y is 0 for an unknown mode, 1 for set, 2 for reset, 3 for permanently set and
// 4 for permanently reset. Mode 6 therefore answers 4 even after being set, and mode 7 answers 3
// after being reset. Queries without the question mark look up ANSI modes, so 2004 is unknown
// there although the DEC mode is on.
INSTANTIATE_TEST_SUITE_P(
    Table, ModeReport,
    ::testing::Values(ModeCase{"cursorKeysReset", kNone, u"\033[?1$p", "\033[?1;2$y"},
                      ModeCase{"cursorKeysSet", u"\033[?1h", u"\033[?1$p", "\033[?1;1$y"},
                      ModeCase{"vt52AnsiMode", kNone, u"\033[?2$p", "\033[?2;2$y"},
                      ModeCase{"stored3", u"\033[?3h", u"\033[?3$p", "\033[?3;1$y"},
                      ModeCase{"stored4", kNone, u"\033[?4$p", "\033[?4;2$y"},
                      ModeCase{"reverseVideo", u"\033[?5h", u"\033[?5$p", "\033[?5;1$y"},
                      ModeCase{"originPermanentlyReset", u"\033[?6h", u"\033[?6$p", "\033[?6;4$y"},
                      ModeCase{"wrapPermanentlySet", u"\033[?7l", u"\033[?7$p", "\033[?7;3$y"},
                      ModeCase{"x10Mouse", u"\033[?9h", u"\033[?9$p", "\033[?9;1$y"},
                      ModeCase{"cursorVisible", kNone, u"\033[?25$p", "\033[?25;1$y"},
                      ModeCase{"cursorHidden", u"\033[?25l", u"\033[?25$p", "\033[?25;2$y"},
                      ModeCase{"stored35", kNone, u"\033[?35$p", "\033[?35;2$y"},
                      ModeCase{"stored40", u"\033[?40h", u"\033[?40$p", "\033[?40;1$y"},
                      ModeCase{"alternate47", u"\033[?47h", u"\033[?47$p", "\033[?47;1$y"},
                      ModeCase{"keypad", u"\033=", u"\033[?66$p", "\033[?66;1$y"},
                      ModeCase{"backspaceDel", kNone, u"\033[?67$p", "\033[?67;2$y"},
                      ModeCase{"mouse1000", u"\033[?1000h", u"\033[?1000$p", "\033[?1000;1$y"},
                      ModeCase{"mouse1003SharesTheBit", u"\033[?1000h", u"\033[?1003$p", "\033[?1003;1$y"},
                      ModeCase{"focus", u"\033[?1004h", u"\033[?1004$p", "\033[?1004;1$y"},
                      ModeCase{"sgrMouse", kNone, u"\033[?1006$p", "\033[?1006;2$y"},
                      ModeCase{"scrollOnOutput", kNone, u"\033[?1010$p", "\033[?1010;2$y"},
                      ModeCase{"scrollOnKey", kNone, u"\033[?1011$p", "\033[?1011;1$y"},
                      ModeCase{"alternate1047", kNone, u"\033[?1047$p", "\033[?1047;2$y"},
                      ModeCase{"alternate1049", u"\033[?1049h", u"\033[?1049$p", "\033[?1049;1$y"},
                      ModeCase{"bracketedPaste", u"\033[?2004h", u"\033[?2004$p", "\033[?2004;1$y"},
                      ModeCase{"synchronizedOutput", u"\033[?2026h", u"\033[?2026$p", "\033[?2026;1$y"},
                      ModeCase{"synchronizedOutputReset", u"\033[?2026h\033[?2026l", u"\033[?2026$p", "\033[?2026;2$y"},
                      ModeCase{"unknownDec", kNone, u"\033[?1234$p", "\033[?1234;0$y"},
                      ModeCase{"noParameter", kNone, u"\033[?$p", "\033[?0;0$y"},
                      ModeCase{"insertReset", kNone, u"\033[4$p", "\033[4;2$y"},
                      ModeCase{"insertSet", u"\033[4h", u"\033[4$p", "\033[4;1$y"},
                      ModeCase{"unknownAnsi", kNone, u"\033[20$p", "\033[20;0$y"},
                      ModeCase{"decNumberAsAnsi", u"\033[?2004h", u"\033[2004$p", "\033[2004;0$y"},
                      ModeCase{"otherMarkerIgnored", kNone, u"\033[>4$p", ""}));

TEST(ModeReport, GoesThroughTheBoundedReplyPath)
{
    ParserTest p;
    std::u16string many;
    // Each answer is 11 bytes, so 100 of them would make 1100 if nothing held them back. The limit
    // checked is twice the backlog because a whole reply may still be queued just below the bound
    // and end past it.
    for (int i = 0; i < 100; ++i)
        many += u"\033[?2004$p";
    p.feed(many);
    EXPECT_LT(p.replies().size(), 2 * kReplyBacklog);
}

TEST(Version, AnswersWithTheProgramsName)
{
    ParserTest p;
    // A missing parameter counts as 0 and both are answered. The request with 1 gets nothing,
    // hence two replies for three requests.
    p.feed(u"\033[>q\033[>0q\033[>1q");
    EXPECT_EQ(p.replies(), "\033P>|vorn 2.0.27\033\\\033P>|vorn 2.0.27\033\\");
    EXPECT_EQ(p.row(0), u"");
}

struct StringCase {
    const char* name;
    std::u16string input;
    std::u16string row;
};

std::ostream& operator<<(std::ostream& os, const StringCase& c) { return os << c.name; }

class UnshownStrings : public ::testing::TestWithParam<StringCase> {};

TEST_P(UnshownStrings, AreConsumedWhole)
{
    const StringCase& c = GetParam();
    ParserTest p(40, 5);
    p.feed(c.input);
    EXPECT_EQ(p.row(0), c.row);
    // The same bytes one code unit per batch.
    ParserTest q(40, 5);
    // Feeding single units splits the string at each possible place, also between the ESC and the
    // backslash of its terminator, so the parser must carry its state from batch to batch.
    for (char16_t u : c.input)
        q.feed(std::u16string(1, u));
    EXPECT_EQ(q.row(0), c.row);
    // An empty queue shows that no part of the string is still held back waiting for more input.
    EXPECT_EQ(q.t.decodedQueue.size(), 0u);
}

// A string ends at ESC backslash, at U+009C, at BEL in the APC case, or at the cancel and
// substitute characters. An ESC followed by something else does not end it: in escInsideIsDropped
// both the ESC and the y vanish with the rest. Literals are split where a hex escape would swallow
// the following b.
INSTANTIATE_TEST_SUITE_P(Table, UnshownStrings,
                         ::testing::Values(StringCase{"apcKittyProbe", u"a\033_Gf=24,a=q;AAAA\033\\b", u"ab"},
                                           StringCase{"apcBel",
                                                      u"a\033_xy\x07"
                                                      u"b",
                                                      u"ab"},
                                           StringCase{"apcSt", u"a\033_xyz\u009cb", u"ab"},
                                           StringCase{"pm", u"a\033^private\033\\b", u"ab"},
                                           StringCase{"sos", u"a\033Xstart of string\033\\b", u"ab"},
                                           StringCase{"cancelEnds",
                                                      u"a\033_abc\x18"
                                                      u"b",
                                                      u"ab"},
                                           StringCase{"substituteEnds",
                                                      u"a\033^abc\x1a"
                                                      u"b",
                                                      u"ab"},
                                           StringCase{"escInsideIsDropped", u"a\033_x\033y\033\\b", u"ab"},
                                           StringCase{"dcsStill", u"a\033P1;2|xyz\033\\b", u"ab"}));

TEST(UnshownStrings, AnOverlongOneIsSkippedAsItArrivesWithBoundedQueue)
{
    ParserTest p(40, 5);
    p.feed(u"a\033_");
    std::u16string chunk(1000, u'Q');
    size_t most = 0;
    // In all 200000 units arrive before the terminator, so a parser that kept the string until its
    // end would grow the queue to that size.
    for (int i = 0; i < 200; ++i) {
        p.feed(chunk);
        most = std::max(most, p.t.decodedQueue.size());
    }
    p.feed(u"\033\\b");
    EXPECT_EQ(p.row(0), u"ab");
    // The queue may hold one pending item at its limit plus the chunk just fed, however long the
    // string gets.
    EXPECT_LE(most, kMaxPendingItem + chunk.size());
}

TEST(KeyboardFlags, PushPopSetAndQueryPerScreen)
{
    ParserTest p;
    p.feed(u"\033[?u");
    EXPECT_EQ(p.replies(), "\033[?0u");
    p.feed(u"\033[>1u\033[?u");
    EXPECT_EQ(p.replies(), "\033[?1u");
    // Only the flags acted on are kept and reported.
    p.feed(u"\033[>31u\033[?u");
    EXPECT_EQ(p.replies(), "\033[?1u");
    // Three pushes are now on the stack, with flags 1, 31 cut down to 1, and 0. Popping one entry
    // therefore brings back 1.
    p.feed(u"\033[>0u\033[?u");
    EXPECT_EQ(p.replies(), "\033[?0u");
    p.feed(u"\033[<u\033[?u");
    EXPECT_EQ(p.replies(), "\033[?1u");
    // The alternate screen has a stack of its own.
    p.feed(u"\033[?1049h\033[?u");
    EXPECT_EQ(p.replies(), "\033[?0u");
    // A set without a second parameter replaces the flags, 3 clears the given bits and 2 adds
    // them, which gives the answers 1, 0 and 1.
    p.feed(u"\033[=1u\033[?u\033[=1;3u\033[?u\033[=1;2u\033[?u");
    EXPECT_EQ(p.replies(), "\033[?1u\033[?0u\033[?1u");
    p.feed(u"\033[?1049l\033[?u");
    EXPECT_EQ(p.replies(), "\033[?1u");
    // Popping past the bottom clears every flag.
    p.feed(u"\033[<10u\033[?u");
    EXPECT_EQ(p.replies(), "\033[?0u");
    EXPECT_EQ(p.row(0), u"");
}

TEST(KeyboardFlags, AFullStackLosesItsOldestEntry)
{
    KeyFlagStack s;
    s.push(0);
    s.push(1);
    // With the two pushes above this makes kDepth + 1 in all, one more than fits. The first saved
    // entry drops out and the depth stays at kDepth.
    for (size_t i = 1; i < KeyFlagStack::kDepth; ++i)
        s.push(0);
    EXPECT_EQ(s.depth, KeyFlagStack::kDepth);
    // Leaves two entries. The next pop restores the 1 that was in force before the loop, and the
    // last one the 0 before that, so the newer entries kept their order when the oldest was lost.
    s.pop(KeyFlagStack::kDepth - 2);
    EXPECT_EQ(s.flags, 0);
    s.pop(1);
    EXPECT_EQ(s.flags, 1);
    s.pop(1);
    EXPECT_EQ(s.flags, 0);
    EXPECT_EQ(s.depth, 0);
}

TEST(KeyboardFlags, ResetClearsThemAndModifyOtherKeys)
{
    ParserTest p;
    // Raises flags on both screens and ends on the alternate one, so the reset has two stacks to
    // clear.
    p.feed(u"\033[>1u\033[>4;2m\033[?1049h\033[>1u");
    EXPECT_EQ(p.t.modifyOtherKeys, 2);
    p.feed(u"\033c\033[?u");
    EXPECT_EQ(p.replies(), "\033[?0u");
    EXPECT_EQ(p.t.modifyOtherKeys, 0);
    // The query above reports one screen's flags, so the second stack is read directly.
    EXPECT_EQ(p.t.keyFlags[1].flags, 0);
}

TEST(ModifyOtherKeys, LevelsAndReset)
{
    ParserTest p;
    p.feed(u"\033[>4;2m");
    EXPECT_EQ(p.t.modifyOtherKeys, 2);
    p.feed(u"\033[>4;0m");
    EXPECT_EQ(p.t.modifyOtherKeys, 0);
    p.feed(u"\033[>4;1m");
    EXPECT_EQ(p.t.modifyOtherKeys, 1);
    // Leaving out the level has the same effect as level 0.
    p.feed(u"\033[>4m");
    EXPECT_EQ(p.t.modifyOtherKeys, 0);
    // The first parameter selects what is set, and a value other than 4 must leave modifyOtherKeys
    // alone.
    p.feed(u"\033[>1;2m");
    EXPECT_EQ(p.t.modifyOtherKeys, 0);
    EXPECT_EQ(p.row(0), u"");
}

} // namespace
} // namespace vorn::test
