// configureTty: the options reach a new session's fields, as the application and vorn-screen
// set sessions up before their shells start.

#include "session/configure.h"

#include "core/decoding.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace vorn {
namespace {

// The mode bits the options control; the remaining bits are compared apart from them.
constexpr uint32_t kSwitches = MODE_SCROLL_ON_OUTPUT | MODE_SCROLL_ON_KEYPRESS | MODE_BS_AS_DEL;

// One row of the table: a change to the default options and the session fields expected after it.
struct Case {
    const char* name;
    std::function<void(Options&)> change;
    uint8_t outputEncoding;
    uint8_t inputEncodings;
    bool cjkWidth;
    bool useBell;
    uint32_t switches; // the three switch bits of modes
    uint32_t saveLines;
    uint32_t columns, rows;
};

// The output encoding comes from multichar_encoding, with Shift_JIS before EUC-JP and UTF-8 when
// neither is set. The input encodings are that one joined with multichar_mixdisp: EUC-JP for
// output with UTF-8 mixed in gives both.
const Case kCases[] = {
    {"defaults", [](Options&) {}, ENC_SJIS, 7, true, false, MODE_SCROLL_ON_KEYPRESS, 1000, 80, 24},
    {"eucJpFirst",
     [](Options& o) {
         o.multichar_encoding = ENC_EUCJP | ENC_UTF8;
         o.multichar_mixdisp = ENC_UTF8;
     },
     ENC_EUCJP, ENC_EUCJP | ENC_UTF8, true, false, MODE_SCROLL_ON_KEYPRESS, 1000, 80, 24},
    {"sjisBeforeEucJp",
     [](Options& o) {
         // EUC-JP is asked for too but loses to Shift_JIS, and with nothing mixed in it drops out
         // of the input encodings as well.
         o.multichar_encoding = ENC_SJIS | ENC_EUCJP;
         o.multichar_mixdisp = 0;
     },
     ENC_SJIS, ENC_SJIS, true, false, MODE_SCROLL_ON_KEYPRESS, 1000, 80, 24},
    {"utf8WhenNeither",
     [](Options& o) {
         o.multichar_encoding = 0;
         o.multichar_mixdisp = ENC_EUCJP;
     },
     ENC_UTF8, ENC_UTF8 | ENC_EUCJP, true, false, MODE_SCROLL_ON_KEYPRESS, 1000, 80, 24},
    {"switchesFlipped",
     [](Options& o) {
         o.scrollTtyOutput = 1;
         o.scrollTtyKeypress = 0;
         o.bsAsDel = 1;
         o.cjkWidth = 0;
         o.useBell = 1;
     },
     ENC_SJIS, 7, false, true, MODE_SCROLL_ON_OUTPUT | MODE_BS_AS_DEL, 1000, 80, 24},
    {"sizes",
     [](Options& o) {
         o.saveLines = 3;
         o.geometry.columns = 132;
         o.geometry.rows = 50;
     },
     ENC_SJIS, 7, true, false, MODE_SCROLL_ON_KEYPRESS, 3, 132, 50},
    {"negativeSaveLines", [](Options& o) { o.saveLines = -5; }, ENC_SJIS, 7, true, false, MODE_SCROLL_ON_KEYPRESS, 0,
     80, 24},
};

// Names the case in the test output.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ConfigureTty : public ::testing::TestWithParam<Case> {};

TEST_P(ConfigureTty, OptionsReachTheSession)
{
    const Case& c = GetParam();
    Options options;
    c.change(options);
    Tty tty;
    // Taken before the call, to show that configureTty leaves the bits outside the three switches
    // as they were.
    const uint32_t otherModes = tty.modes & ~kSwitches;
    configureTty(tty, options);

    LockGuard g(tty.lock); // released again by configureTty
    EXPECT_EQ(tty.outputEncoding, c.outputEncoding);
    EXPECT_EQ(tty.inputEncodings, c.inputEncodings);
    EXPECT_EQ(tty.cjkWidth, c.cjkWidth);
    EXPECT_EQ(tty.useBell, c.useBell);
    EXPECT_EQ(tty.modes & kSwitches, c.switches);
    EXPECT_EQ(tty.modes & ~kSwitches, otherModes);
    EXPECT_EQ(tty.primaryScreen.saveLines, c.saveLines);
    // Scrollback belongs to the primary screen; the alternate one keeps none whatever the option
    // says.
    EXPECT_EQ(tty.alternateScreen.saveLines, 0u);
    // Both screens must have the page size, since either can become the current one.
    for (const Screen* s : {&tty.primaryScreen, &tty.alternateScreen}) {
        EXPECT_EQ(s->pageW, c.columns);
        EXPECT_EQ(s->pageH, c.rows);
    }
    EXPECT_EQ(tty.currentScreen, &tty.primaryScreen);
    EXPECT_EQ(tty.childPid, -1); // nothing is started
}

// The case's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, ConfigureTty, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

// The scrollback limit is applied, not only stored: a session configured again with a smaller
// limit drops the Lines beyond it.
TEST(ConfigureTty, TheScrollbackLimitIsApplied)
{
    Options options;
    options.saveLines = 10;
    options.geometry.rows = 4;
    Tty tty;
    configureTty(tty, options);
    {
        // The guard lives in its own block because configureTty takes the lock itself afterwards.
        LockGuard g(tty.lock);
        // Twenty steps on a page of 4 rows are more than the scrollback holds, so it fills up: 10
        // saved Lines and 4 on the page make 14.
        for (int i = 0; i < 20; ++i)
            tty.primaryScreen.index();
        ASSERT_EQ(tty.primaryScreen.nbLines(), 14u);
    }
    options.saveLines = 2;
    configureTty(tty, options);
    LockGuard g(tty.lock);
    // The 2 Lines still allowed and the 4 rows of the page.
    EXPECT_EQ(tty.primaryScreen.nbLines(), 6u);
}

// The session is configured twice, so the second round also shows that earlier values are
// replaced.
TEST(ConfigureTty, AnswerbackAndClipboardSwitches)
{
    Tty tty;
    Options options;
    configureTty(tty, options);
    EXPECT_EQ(tty.answerback, u"");
    EXPECT_FALSE(tty.allowClipboardRead);
    EXPECT_TRUE(tty.allowClipboardWrite);
    // The option holds UTF-8 bytes and the session UTF-16: the three bytes E6 97 A5 become the one
    // unit U+65E5.
    options.answerbackString = "vorn \xe6\x97\xa5";
    options.allowClipboardRead = 1;
    options.allowClipboardWrite = 0;
    configureTty(tty, options);
    EXPECT_EQ(tty.answerback, u"vorn \u65e5");
    EXPECT_TRUE(tty.allowClipboardRead);
    EXPECT_FALSE(tty.allowClipboardWrite);
}

} // namespace
} // namespace vorn
