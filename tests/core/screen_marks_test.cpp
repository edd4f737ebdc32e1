// Prompt marks: OSC 133 on the cursor's Line, the marks moving with their Lines, and the prompt
// navigation and output selection built on them.

#include <gtest/gtest.h>

#include "core/screen_marks.h"
#include "core/support/parser_fixture.h"
#include "core/support/screen_check.h"

namespace vorn::test {
namespace {

const char16_t kA[] = u"\033]133;A\a";
const char16_t kB[] = u"\033]133;B\033\\";
const char16_t kC[] = u"\033]133;C\a";

// What a shell with the prompt snippet writes for one command: the end of the one before (when
// there was one), the prompt, the command line and its output.
std::u16string command(const std::u16string& line, std::initializer_list<std::u16string> output, bool first = false)
{
    std::u16string text = first ? u"" : u"\033]133;D;0\a";
    text += kA;
    text += u"$ ";
    text += kB;
    text += line + u"\r\n" + kC;
    for (const std::u16string& row : output)
        text += row + u"\r\n";
    return text;
}

std::vector<uint32_t> promptIndices(const Screen& s)
{
    std::vector<uint32_t> out;
    uint32_t i = 0;
    for (const Line* line = s.lines.first; line; line = line->next, ++i)
        if (line->marks.bits & MARK_PROMPT)
            out.push_back(i);
    return out;
}

TEST(PromptMarks, EachKindOnTheCursorsLine)
{
    ParserTest p(20, 5);
    p.feed(std::u16string(kA) + u"$ " + kB + u"ls\r\n" + kC + u"a b\r\nc" + u"\033]133;D;130\a" + u"\r\n" + kA);
    const Screen& s = p.screen();
    const LineMarks& prompt = s.pageLine(0)->marks;
    EXPECT_EQ(prompt.bits, MARK_PROMPT | MARK_COMMAND);
    const LineMarks& output = s.pageLine(1)->marks;
    EXPECT_EQ(output.bits, MARK_OUTPUT);
    EXPECT_EQ(output.outputX, 0u);
    const LineMarks& end = s.pageLine(2)->marks;
    EXPECT_EQ(end.bits, MARK_END | MARK_STATUS);
    EXPECT_EQ(end.endX, 1u);
    EXPECT_EQ(end.status, 130u);
    EXPECT_EQ(s.pageLine(3)->marks.bits, MARK_PROMPT);
    EXPECT_EQ(p.row(0), u"$ ls"); // the sequences print nothing
    EXPECT_EQ(p.row(2), u"c");
}

TEST(PromptMarks, UnknownOrMalformedMarkNothing)
{
    ParserTest p(20, 5);
    p.feed(u"\033]133;E\a\033]133;AB\a\033]133;\a\033]133;D\a");
    EXPECT_EQ(p.screen().pageLine(0)->marks.bits, MARK_END); // a D without a status
    EXPECT_EQ(p.screen().pageLine(0)->marks.status, 0u);
    p.feed(u"\r\n\033]133;A;aid=7\a");
    EXPECT_EQ(p.screen().pageLine(1)->marks.bits, MARK_PROMPT); // parameters after ";" ignored
}

TEST(PromptMarks, TravelWithTheirLines)
{
    ParserTest p(20, 5);
    p.t.primaryScreen.saveLines = 6;
    p.t.primaryScreen.applySaveLines();
    p.feed(command(u"one", {u"1"}, true) + command(u"two", {}));
    Screen& s = p.screen();
    EXPECT_EQ(promptIndices(s), (std::vector<uint32_t>{0, 2}));

    p.feed(u"x\r\ny\r\nz\r\n"); // scrolls two rows into the scrollback
    EXPECT_EQ(s.nbLines(), 7u);
    EXPECT_EQ(promptIndices(s), (std::vector<uint32_t>{0, 2}));
    EXPECT_EQ(s.pageTop, 2u);

    p.t.resizeScreens(12, 3); // the page's top rows go into the scrollback
    EXPECT_EQ(promptIndices(s), (std::vector<uint32_t>{0, 2}));
    p.t.resizeScreens(12, 6);
    EXPECT_EQ(promptIndices(s), (std::vector<uint32_t>{0, 2}));
    EXPECT_EQ(s.pageTop, 1u);

    p.feed(u"a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\n"); // the scrollback limit drops the first prompt
    EXPECT_EQ(s.nbLines(), 12u);
    EXPECT_EQ(promptIndices(s), (std::vector<uint32_t>{0}));
    EXPECT_EQ(textOf(s.lineAt(0)), "$ two");
    p.feed(u"h\r\n");
    EXPECT_TRUE(promptIndices(s).empty());
    EXPECT_FALSE(hasPromptMarks(s));
    EXPECT_SOUND(s);
}

TEST(PromptMarks, ErasedRowsAndAFullResetDropThem)
{
    ParserTest p(20, 5);
    p.t.primaryScreen.saveLines = 10;
    p.t.primaryScreen.applySaveLines();
    p.feed(command(u"one", {u"1", u"2", u"3", u"4"}, true) + command(u"two", {}));
    Screen& s = p.screen();
    EXPECT_EQ(promptIndices(s), (std::vector<uint32_t>{0, 5}));
    p.feed(u"\033[2J"); // the page's rows are blanked; the scrollback keeps its marks
    EXPECT_EQ(promptIndices(s), (std::vector<uint32_t>{0}));
    p.feed(u"\033[H\033]133;A\a");
    EXPECT_EQ(promptIndices(s), (std::vector<uint32_t>{0, 2}));
    p.t.resetTty(true, true);
    EXPECT_FALSE(hasPromptMarks(s));
}

// Five commands of four output rows each on a page of 4 rows: prompts at 0, 5, 10, 15, 20.
class PromptNavigation : public ::testing::Test {
protected:
    void SetUp() override
    {
        p.t.primaryScreen.saveLines = 100;
        p.t.primaryScreen.applySaveLines();
        std::u16string text;
        for (int i = 0; i < 5; ++i) {
            std::u16string n(1, char16_t(u'0' + i));
            text += command(u"c" + n, {u"o" + n + u"a", u"o" + n + u"b", u"o" + n + u"c", u"o" + n + u"d"}, i == 0);
        }
        text += u"\033]133;D;0\a" + std::u16string(kA) + u"$ ";
        p.feed(text);
        ASSERT_EQ(promptIndices(s()), (std::vector<uint32_t>{0, 5, 10, 15, 20, 25}));
        ASSERT_EQ(s().pageTop, 22u);
    }
    Screen& s() { return p.screen(); }
    std::u16string selected()
    {
        std::u16string text;
        s().selectionText(text);
        return text;
    }
    ParserTest p{20, 4};
};

TEST_F(PromptNavigation, PreviousAndNext)
{
    ASSERT_TRUE(viewPreviousPrompt(s()));
    EXPECT_EQ(s().pageTop, 20u);
    ASSERT_TRUE(viewPreviousPrompt(s()));
    EXPECT_EQ(s().pageTop, 15u);
    s().setViewTop(13); // between prompts
    ASSERT_TRUE(viewPreviousPrompt(s()));
    EXPECT_EQ(s().pageTop, 10u);
    ASSERT_TRUE(viewNextPrompt(s()));
    EXPECT_EQ(s().pageTop, 15u);
    ASSERT_TRUE(viewNextPrompt(s()));
    EXPECT_EQ(s().pageTop, 20u);
    ASSERT_TRUE(viewNextPrompt(s())); // the last prompt cannot be the top row: the page
    EXPECT_EQ(s().pageTop, 22u);
    EXPECT_FALSE(viewNextPrompt(s()));
    s().setViewTop(0);
    EXPECT_FALSE(viewPreviousPrompt(s()));
    EXPECT_EQ(s().pageTop, 0u);
}

TEST_F(PromptNavigation, SelectOutputOfThePromptAtOrAboveTheTop)
{
    s().setViewTop(10);
    ASSERT_TRUE(selectOutput(s()));
    EXPECT_EQ(selected(), u"o2a\r\no2b\r\no2c\r\no2d");
    s().setViewTop(13);
    ASSERT_TRUE(selectOutput(s()));
    EXPECT_EQ(selected(), u"o2a\r\no2b\r\no2c\r\no2d");
    EXPECT_EQ(s().indexOf(s().sel_topLine), 11);
    EXPECT_EQ(s().indexOf(s().sel_btmLine), 14);
    EXPECT_SOUND(s());
}

TEST(PromptOutput, EndsAtTheEndMarkOrTheNextPromptOrTheCursor)
{
    ParserTest p(20, 8);
    // Output without a final line break ends at the D mark's column.
    p.feed(command(u"printf x", {}, true) + u"ab\r\ncd\033]133;D;0\a\r\n" + kA + u"$ ");
    TextRange r;
    ASSERT_TRUE(outputOf(p.screen(), 0, r));
    EXPECT_EQ((std::vector<uint32_t>{r.top, r.topX, r.bottom, r.btmX}), (std::vector<uint32_t>{1, 0, 2, 2}));
    // No D: up to the next prompt; a command still running: up to the cursor.
    ParserTest q(20, 8);
    q.feed(std::u16string(kA) + u"$ a\r\n" + kC + u"out\r\n" + kA + u"$ b\r\n" + kC + u"running");
    ASSERT_TRUE(outputOf(q.screen(), 0, r));
    EXPECT_EQ((std::vector<uint32_t>{r.top, r.topX, r.bottom, r.btmX}), (std::vector<uint32_t>{1, 0, 1, 20}));
    ASSERT_TRUE(outputOf(q.screen(), 2, r));
    EXPECT_EQ((std::vector<uint32_t>{r.top, r.topX, r.bottom, r.btmX}), (std::vector<uint32_t>{3, 0, 3, 7}));
    // A command without output has none to select.
    ParserTest e(20, 8);
    e.feed(command(u"true", {}, true) + command(u"next", {}));
    EXPECT_FALSE(outputOf(e.screen(), 0, r));
}

} // namespace
} // namespace vorn::test
