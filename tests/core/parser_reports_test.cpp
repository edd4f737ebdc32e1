// Replies to the shell's queries and the window operations.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support/parser_fixture.h"

namespace vorn::test {
namespace {

struct ReplyCase {
    const char* name;
    std::u16string input;
    std::string reply;
};

std::ostream& operator<<(std::ostream& os, const ReplyCase& c) { return os << c.name; }

class Replies : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(Replies, AreByteExactInEveryOutputEncoding)
{
    const ReplyCase& c = GetParam();
    // The replies are plain ASCII, so all three encodings must give the same bytes. Each round
    // uses a fresh parser because an input may change modes or move the cursor.
    for (uint8_t encoding : {1, 2, 4}) {
        ParserTest p(80, 24);
        p.t.outputEncoding = encoding;
        p.feed(c.input);
        EXPECT_EQ(p.replies(), c.reply) << int(encoding);
    }
}

// Cursor positions are reported from 1 and after clamping, so 99;99 on this page answers 24;80.
// Window position and pixel size are 0 as nothing has set them here. Setting mode 2 turns on VT52
// commands, where ESC Z answers ESC / Z instead of the device attributes.
INSTANTIATE_TEST_SUITE_P(
    Table, Replies,
    ::testing::Values(
        ReplyCase{"enqAnswersNothing", u"\x05", ""}, ReplyCase{"escZ", u"\033Z", "\033[?1;2c"},
        ReplyCase{"da", u"\033[c", "\033[?1;2c"}, ReplyCase{"daZero", u"\033[0c", "\033[?1;2c"},
        ReplyCase{"daAnyParameters", u"\033[5;6c", "\033[?1;2c"},
        ReplyCase{"secondaryDa", u"\033[>c", "\033[>82;20027;0c"},
        ReplyCase{"secondaryDaZero", u"\033[>0c", "\033[>82;20027;0c"}, ReplyCase{"privateDaIgnored", u"\033[?c", ""},
        ReplyCase{"status", u"\033[5n", "\033[0n"}, ReplyCase{"cursorHome", u"\033[6n", "\033[1;1R"},
        ReplyCase{"cursorPosition", u"\033[7;12H\033[6n", "\033[7;12R"},
        ReplyCase{"cursorCorner", u"\033[99;99H\033[6n", "\033[24;80R"}, ReplyCase{"dsrEmpty", u"\033[n", ""},
        ReplyCase{"dsrOther", u"\033[7n", ""}, ReplyCase{"notIconified", u"\033[11t", "\033[1t"},
        ReplyCase{"position", u"\033[13t", "\033[3;0;0t"}, ReplyCase{"pixels", u"\033[14t", "\033[4;0;0t"},
        ReplyCase{"cells", u"\033[18t", "\033[8;24;80t"}, ReplyCase{"otherWindowOp", u"\033[19t\033[t\033[21t", ""},
        ReplyCase{"gq", u"\033GQ", "\033G0"}, ReplyCase{"vt52Identify", u"\033[?2h\033Z", "\033/Z"},
        ReplyCase{"inOrder", u"\033[5n\033Z\033[6n", "\033[0n\033[?1;2c\033[1;1R"}));

TEST(Replies, CellsReportTheCurrentScreen)
{
    ParserTest p(30, 7);
    // The reply gives rows before columns, the reverse of the constructor's arguments.
    p.feed(u"\033[?1049h\033[18t");
    EXPECT_EQ(p.replies(), "\033[8;7;30t");
}

// Each request packs two 16-bit values. A resize has columns in the upper half and rows in the
// lower, although the sequence names rows first: 8;30;100 gives (100 << 16) | 30. A move keeps the
// order of its parameters: 3;10;20 gives (10 << 16) | 20.
struct WindowCase {
    const char* name;
    std::u16string input;
    uint8_t bits;
    uint32_t resize;
    uint32_t move;
};

std::ostream& operator<<(std::ostream& os, const WindowCase& c) { return os << c.name; }

class WindowOps : public ::testing::TestWithParam<WindowCase> {};

TEST_P(WindowOps, Request)
{
    const WindowCase& c = GetParam();
    ParserTest p;
    p.feed(c.input);
    // Each batch fed here also raises NOTIFY_REDRAW, so the table lists just the bits beyond it.
    EXPECT_EQ(p.t.notifyBits, uint8_t(NOTIFY_REDRAW | c.bits));
    EXPECT_EQ(p.t.resizeRequest, c.resize);
    EXPECT_EQ(p.t.moveRequest, c.move);
    EXPECT_EQ(p.replies(), "");
}

// Sizes run from 1 to 65535 and positions from 0 to 65535, since 65536 would spill into the other
// half of the packed value. One bad or absent parameter drops the whole request. A move to 0;0
// packs to 0, the same as no request, so NOTIFY_MOVE is what tells them apart.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowOps,
    ::testing::Values(
        WindowCase{"resize", u"\033[8;30;100t", NOTIFY_RESIZE, (100u << 16) | 30u, 0},
        WindowCase{"resizeLimits", u"\033[8;65535;1t", NOTIFY_RESIZE, (1u << 16) | 65535u, 0},
        WindowCase{"resizeZeroRows", u"\033[8;0;100t", 0, 0, 0},
        WindowCase{"resizeTooManyColumns", u"\033[8;30;65536t", 0, 0, 0},
        WindowCase{"resizeNegative", u"\033[8;4294967295;100t", 0, 0, 0},
        WindowCase{"resizeTwoParameters", u"\033[8;30t", 0, 0, 0},
        WindowCase{"lastResizeWins", u"\033[8;30;100t\033[8;40;120t", NOTIFY_RESIZE, (120u << 16) | 40u, 0},
        WindowCase{"move", u"\033[3;10;20t", NOTIFY_MOVE, 0, (10u << 16) | 20u},
        WindowCase{"moveOrigin", u"\033[3;0;0t", NOTIFY_MOVE, 0, 0},
        WindowCase{"moveLimits", u"\033[3;65535;65535t", NOTIFY_MOVE, 0, 0xFFFFFFFFu},
        WindowCase{"moveOutOfRange", u"\033[3;65536;0t\033[3;0;4294967295t", 0, 0, 0},
        WindowCase{"moveTwoParameters", u"\033[3;10t", 0, 0, 0},
        WindowCase{"both", u"\033[3;1;2t\033[8;3;4t", NOTIFY_MOVE | NOTIFY_RESIZE, (4u << 16) | 3u, (1u << 16) | 2u}));

TEST(WindowOps, BitsAreForOneBatch)
{
    ParserTest p;
    p.feed(u"\033[8;30;100t");
    // The new batch clears the bits of the one before, but the packed size stays. The value
    // therefore counts as a request only while its bit is set.
    p.feed(u"x");
    EXPECT_EQ(p.t.notifyBits, NOTIFY_REDRAW);
    EXPECT_EQ(p.t.resizeRequest, (100u << 16) | 30u);
}

// Replies are bounded by what the shell has taken: one is dropped while kReplyBacklog bytes of
// earlier ones still wait in the queue. Steps feed output or let the shell take n bytes.
struct BacklogStep {
    std::u16string output;
    size_t taken;
};

// The steps run in order on one terminal, and queued is what still waits after the last of them.
struct BacklogCase {
    const char* name;
    std::vector<BacklogStep> steps;
    std::string queued;
};

std::ostream& operator<<(std::ostream& os, const BacklogCase& c) { return os << c.name; }

// Two overloads are needed because input is UTF-16 while replies are bytes.
std::u16string repeated(const std::u16string& s, size_t n)
{
    std::u16string out;
    for (size_t i = 0; i < n; ++i)
        out += s;
    return out;
}

std::string repeated(const std::string& s, size_t n)
{
    std::string out;
    for (size_t i = 0; i < n; ++i)
        out += s;
    return out;
}

const std::string kDa = "\033[?1;2c";
// Each ESC Z asks for the 7 bytes of kDa, so unbounded replies would come to 7000 bytes.
const std::u16string kThousandIdentify = repeated(u"\033Z", 1000);

class ReplyBacklog : public ::testing::TestWithParam<BacklogCase> {};

TEST_P(ReplyBacklog, QueuesWholeRepliesUpToTheBound)
{
    const BacklogCase& c = GetParam();
    ParserTest p(80, 24);
    for (const BacklogStep& s : c.steps) {
        p.feed(s.output);
        // The shell takes its bytes after the whole output was parsed, so room made here helps the
        // next step. In partlyTakenMakesRoom 259 bytes wait and 128 are taken, leaving 131. Then
        // 18 more replies bring the queue to 257 and the rest are dropped.
        p.t.writeQueue.consume(s.taken);
    }
    EXPECT_EQ(p.replies(), c.queued);
}

// 36 replies of 7 bytes leave 252 waiting, so a 37th is still queued and a 38th is not. The
// four replies of everyKindOfQuery take 35 bytes together.
INSTANTIATE_TEST_SUITE_P(
    Table, ReplyBacklog,
    ::testing::Values(BacklogCase{"oneQuery", {{u"\033[c", 0}}, kDa},
                      BacklogCase{"thousandIdentifyInOneBatch", {{kThousandIdentify, 0}}, repeated(kDa, 37)},
                      BacklogCase{"answeredAgainOnceTaken", {{kThousandIdentify, 37 * 7}, {u"\033[5n", 0}}, "\033[0n"},
                      BacklogCase{"partlyTakenMakesRoom",
                                  {{kThousandIdentify, 128}, {kThousandIdentify, 0}},
                                  repeated(kDa, 37).substr(128) + repeated(kDa, 18)},
                      BacklogCase{"everyKindOfQuery",
                                  {{repeated(u"\033[5n\033[18t\033[>c\033[c", 100), 0}},
                                  repeated("\033[0n\033[8;24;80t\033[>82;20027;0c\033[?1;2c", 7)
                                      + "\033[0n\033[8;24;80t"}));

TEST(ReplyBacklog, ManyBatchesAreBoundedAlike)
{
    ParserTest p(80, 24);
    // One query per batch ends at the same 37 replies as a thousand in one batch, because the
    // bound looks at what waits in the queue and does not start afresh with a batch.
    for (int i = 0; i < 1000; ++i)
        p.feed(u"\033Z");
    EXPECT_EQ(p.replies(), repeated(kDa, 37));
}

TEST(QueueReply, CutsAt254Characters)
{
    Terminal t;
    t.outputEncoding = 4;
    std::string longText(300, 'x');
    queueReply(t, "%s", longText.c_str());
    // The 300 characters are cut to 254 and the shortened reply is still queued, not dropped.
    EXPECT_EQ(t.writeQueue.size(), 254u);
}

} // namespace
} // namespace vorn::test
