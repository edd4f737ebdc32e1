// ESC sequences and the VT52 mode.

#include <gtest/gtest.h>

#include "core/support/parser_fixture.h"

namespace vorn::test {
namespace {

// Shared by the tables for ESC sequences and for VT52 mode; the test that runs a case decides the
// mode, not the case itself. Cursor positions count from 0.
struct EscCase {
    const char* name;
    std::u16string input;
    std::vector<std::u16string> rows; // the first rows of the page
    uint32_t curX;
    uint32_t curY;
    std::string replies;
};

std::ostream& operator<<(std::ostream& os, const EscCase& c) { return os << c.name; }

// Runs one case on a fresh page of 20 by 5, so the clamped positions in the tables, such as column
// 19 and row 4, depend on this size. VT52 mode is switched on by a sequence of its own before the
// input, because an ESC inside the input would then be read by the other rules.
void expectCase(const EscCase& c, bool vt52)
{
    ParserTest p(20, 5);
    if (vt52)
        p.feed(u"\033[?2h");
    p.feed(c.input);
    for (size_t y = 0; y < c.rows.size(); ++y)
        EXPECT_EQ(p.row(uint32_t(y)), c.rows[y]) << "row " << y;
    EXPECT_EQ(p.screen().curX, c.curX);
    EXPECT_EQ(p.screen().curY, c.curY);
    EXPECT_EQ(p.replies(), c.replies);
}

class EscCommands : public ::testing::TestWithParam<EscCase> {};

TEST_P(EscCommands, Act) { expectCase(GetParam(), false); }

// Some sequences look at the unit behind them. ESC @ swallows one more, so the x is lost. ESC G
// answers only when a Q follows, and the Q is still printed as text. After ESC ESC the second ESC
// counts as the final, which leaves "Dx" as plain text. A line feed keeps the column, which is why
// "ab" after two of them starts in column 0 and the c then lands in column 2.
INSTANTIATE_TEST_SUITE_P(
    Table, EscCommands,
    ::testing::Values(EscCase{"indexKeepsColumn", u"ab\033Dc", {u"ab", u"  c"}, 3, 1, ""},
                      EscCase{"nextLine", u"ab\033Ec", {u"ab", u"c"}, 1, 1, ""},
                      EscCase{"reverseIndexAtTopScrollsDown", u"ab\033Mc", {u"  c", u"ab"}, 3, 0, ""},
                      EscCase{"reverseIndexMovesUp", u"\n\nab\033Mc", {u"", u"  c", u"ab"}, 3, 1, ""},
                      EscCase{"saveRestore", u"ab\0337\r\ncd\0338e", {u"abe", u"cd"}, 3, 0, ""},
                      EscCase{"atConsumesOneMore", u"\033@xy", {u"y"}, 1, 0, ""},
                      EscCase{"identify", u"\033Z", {u""}, 0, 0, "\033[?1;2c"},
                      EscCase{"gqRepliesAndWritesQ", u"\033GQ", {u"Q"}, 1, 0, "\033G0"},
                      EscCase{"gOtherIsIgnored", u"\033GX", {u"X"}, 1, 0, ""},
                      EscCase{"unknownFinalConsumedAlone", u"\033qab", {u"ab"}, 2, 0, ""},
                      EscCase{"escAfterEscIsItsFinal", u"\033\033Dx", {u"Dx"}, 2, 0, ""},
                      // Intermediate bytes are consumed through the final: nothing of them is shown.
                      EscCase{"decaln", u"\033#8x", {u"x"}, 1, 0, ""},
                      EscCase{"selectCharset", u"\033%Gx", {u"x"}, 1, 0, ""},
                      EscCase{"spaceF", u"\033 Fx", {u"x"}, 1, 0, ""},
                      EscCase{"twoIntermediates", u"\033#!8x", {u"x"}, 1, 0, ""},
                      EscCase{"designationWithIntermediate", u"\033(%5x\033$)Bz", {u"xz"}, 2, 0, ""}));

TEST(EscCommands, KeypadModeIsStored)
{
    ParserTest p;
    p.feed(u"\033=");
    EXPECT_TRUE(p.t.modes & MODE_APP_KEYPAD);
    p.feed(u"\033>");
    EXPECT_FALSE(p.t.modes & MODE_APP_KEYPAD);
}

TEST(EscCommands, EscAloneWaitsForTheNextBatch)
{
    ParserTest p;
    p.feed(u"a\033");
    // The a is printed at once and only the ESC stays queued, since its meaning depends on the
    // next unit. The D then moves the cursor down and keeps column 1.
    EXPECT_EQ(p.t.decodedQueue.size(), 1u);
    p.feed(u"D");
    EXPECT_EQ(p.screen().curY, 1u);
    EXPECT_EQ(p.screen().curX, 1u);
}

TEST(EscCommands, GAtTheEndOfABatchWaitsForNothing)
{
    ParserTest p;
    p.feed(u"\033G");
    // Unlike a lone ESC, ESC G is finished at the end of a batch. The Q that comes later is
    // ordinary text and brings no reply, although the same units in one batch would.
    EXPECT_EQ(p.t.decodedQueue.size(), 0u);
    p.feed(u"Q");
    EXPECT_EQ(p.replies(), "");
    EXPECT_EQ(p.row(0), u"Q");
}

TEST(EscCommands, FullResetKeepsQueuedReplies)
{
    ParserTest p;
    // Insert mode, bold, a written row and application cursor keys are all set before the reset,
    // so each check below has something to undo. The reply to ESC Z is queued earlier and must
    // outlive the reset, since the program still waits for it.
    p.feed(u"\033[4h\033[1mab\033Z\033[?1h\033c");
    EXPECT_EQ(p.replies(), "\033[?1;2c");
    EXPECT_EQ(p.row(0), u"");
    EXPECT_EQ(p.screen().curX, 0u);
    EXPECT_EQ(p.screen().curAttr, 0);
    EXPECT_FALSE(p.screen().insertMode);
    EXPECT_FALSE(p.t.modes & MODE_APP_CURSOR);
}

class Vt52Commands : public ::testing::TestWithParam<EscCase> {};

TEST_P(Vt52Commands, Act) { expectCase(GetParam(), true); }

INSTANTIATE_TEST_SUITE_P(Table, Vt52Commands,
                         ::testing::Values(EscCase{"down", u"\033B\033Bx", {u"", u"", u"x"}, 1, 2, ""},
                                           EscCase{"up", u"\n\n\033Ax", {u"", u"x"}, 1, 1, ""},
                                           EscCase{"right", u"\033C\033Cx", {u"  x"}, 3, 0, ""},
                                           EscCase{"left", u"abc\033D\033Dx", {u"axc"}, 2, 0, ""},
                                           EscCase{"home", u"\n\nab\033Hx", {u"x", u"", u"ab"}, 1, 0, ""},
                                           EscCase{"reverseIndex", u"ab\033Ix", {u"  x", u"ab"}, 3, 0, ""},
                                           EscCase{"eraseDisplay", u"abc\ndef\033Hx\033J", {u"x", u""}, 1, 0, ""},
                                           EscCase{"eraseLine", u"abcdef\r\033C\033K", {u"a"}, 1, 0, ""},
                                           EscCase{"address", u"\033Y%(x", {u""}, 9, 4, ""},
                                           EscCase{"addressBelowSpaceClamps", u"\033Y\x1f\x10x", {u""}, 19, 4, ""},
                                           EscCase{"identify", u"\033Z", {u""}, 0, 0, "\033/Z"},
                                           EscCase{"ansiSequencesAreNotRead", u"\033[2Jx", {u"2Jx"}, 3, 0, ""},
                                           EscCase{"otherIgnored", u"\033Mx", {u"x"}, 1, 0, ""}));

TEST(Vt52Commands, AddressToRow5Column8)
{
    // Ten rows leave room for row 5, so the address is reached without clamping.
    ParserTest p(20, 10);
    p.feed(u"\033[?2h\033Y%(");
    EXPECT_EQ(p.screen().curY, 5u);
    EXPECT_EQ(p.screen().curX, 8u);
}

TEST(Vt52Commands, AddressWaitsForBothCodeUnits)
{
    ParserTest p(20, 10);
    p.feed(u"\033[?2h\033Y%");
    EXPECT_EQ(p.screen().curY, 0u);
    // ESC, Y and the row unit wait together. The cursor must not move to the row alone before the
    // column has arrived.
    EXPECT_EQ(p.t.decodedQueue.size(), 3u);
    p.feed(u"(");
    EXPECT_EQ(p.screen().curY, 5u);
}

TEST(Vt52Commands, LessThanLeavesAndModeSurvivesFullReset)
{
    ParserTest p;
    // ESC c does not end VT52 mode; only the ESC < below does.
    p.feed(u"\033[?2h\033c");
    EXPECT_TRUE(p.t.modes & MODE_VT52);
    // The CSI after ESC < shows that ANSI sequences are read again: the cursor moves two columns
    // right, where VT52 mode would have printed "2Cx".
    p.feed(u"\033<\033[2Cx");
    EXPECT_FALSE(p.t.modes & MODE_VT52);
    EXPECT_EQ(p.row(0), u"  x");
}

} // namespace
} // namespace vorn::test
