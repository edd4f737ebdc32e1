// Runs of cells with direct colours, italic, dim, strike-through and styled underlines, from shell
// output through the parser to the run builder and the decoration rectangles.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/colours.h"
#include "core/parser.h"
#include "core/render.h"
#include "core/terminal.h"

namespace vorn {
namespace {

// Escape sequences go through the parser into a 10 by 3 terminal, and the runs built from its page
// are checked for text, font, colours and decoration rectangles. Most tests call draw(), which
// queues the output, parses it and has buildRuns hand the runs to a KeepingSink; decorations()
// then turns a kept run into rectangles. Both steps must use the same cell height, or the
// rectangles would not match the run. The palette has to be built before anything is drawn,
// because the expected colours are read from it.
constexpr uint32_t kCellWidth = 8;
constexpr uint32_t kCellHeight = 28; // lines 2 pixels thick

// The characters are copied while drawRun is being called, so a test can compare them later
// without relying on what run.text refers to by then.
struct Kept {
    vorn::Run run;
    std::u16string text;
};

class KeepingSink final : public RunSink {
public:
    void drawRun(const vorn::Run& run) override
    {
        // The other rows, including the one with the parked cursor, produce runs too. Dropping
        // them lets the tests count and index the runs of row 0 alone.
        if (run.row == 0)
            runs.push_back({run, std::u16string(run.text, run.count)});
    }
    std::vector<Kept> runs;
};

class RenderStyles : public ::testing::Test {
protected:
    void SetUp() override
    {
        buildPalette(colours);
        t.resizeScreens(10, 3);
    }

    // Feeds the output, then parks the cursor on the last row so that row 0 has no cursor cell.
    std::vector<Kept> draw(const std::u16string& output, uint32_t flags = RENDER_CURSOR_VISIBLE)
    {
        // Nothing resets the terminal between calls, so another draw in the same test starts with
        // the pen and page the last one left.
        t.decodedQueue.append(output.data(), output.size());
        // Rows count from 1 in this sequence, so 3 is the last of the three rows. The 6 is the
        // sequence's length with the escape character and must follow any change to it.
        t.decodedQueue.append(u"\033[3;1H", 6);
        feedParser(t);
        KeepingSink sink;
        buildRuns(*t.currentScreen, RunGeometry{kCellWidth, kCellHeight, 0}, colours, flags, sink);
        return sink.runs;
    }

    static std::vector<DecorationRect> decorations(const vorn::Run& run)
    {
        std::vector<DecorationRect> out;
        runDecorations(run, kCellHeight, out);
        return out;
    }

    Terminal t;
    ColourSet colours;
};

TEST_F(RenderStyles, DirectColoursAreDrawnExactly)
{
    // Y changes only the background, so it keeps X's text colour. Red is the lowest byte of a
    // drawn colour: 12, 34, 56 is 0x0C, 0x22, 0x38 and gives 0x38220C.
    auto runs = draw(u"\033[38;2;12;34;56mX\033[48;2;200;100;0mY");
    ASSERT_GE(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, u"X");
    EXPECT_EQ(runs[0].run.colours.text, 0x38220Cu);
    // X has the default background and is not opaque; the direct background makes Y opaque.
    EXPECT_FALSE(runs[0].run.colours.opaque);
    EXPECT_EQ(runs[1].text, u"Y");
    EXPECT_EQ(runs[1].run.colours.text, 0x38220Cu);
    EXPECT_EQ(runs[1].run.colours.back, 0x0064C8u);
    EXPECT_TRUE(runs[1].run.colours.opaque);
    // The run keeps the colour as the cell stores it in bg, next to the resolved value in
    // colours.back.
    EXPECT_EQ(runs[1].run.bg, directColour(200, 100, 0));
}

TEST_F(RenderStyles, RunsSplitWhereTheColourChanges)
{
    // Five letters give three runs, and the five blank cells after them are the fourth.
    auto runs = draw(u"\033[38;2;1;1;1mab\033[38;2;2;2;2mc\033[38;5;4md\033[34me");
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, u"ab");
    EXPECT_EQ(runs[1].text, u"c");
    EXPECT_EQ(runs[1].run.fg, directColour(2, 2, 2));
    EXPECT_EQ(runs[2].text, u"de"); // 38;5;4 and 34 are the same index
    EXPECT_EQ(runs[2].run.colours.text, colours.palette[4]);
}

TEST_F(RenderStyles, ItalicHasFontsOfItsOwn)
{
    // Each sequence changes only what it names: 22;24 takes bold and underline away but leaves
    // italic, and 23 then ends italic. The plain e joins the blanks after it, so there are five
    // runs and not six.
    auto runs = draw(u"\033[3ma\033[1mb\033[4mc\033[22;24md\033[23me");
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].run.font, RunFont::italic);
    EXPECT_EQ(runs[1].run.font, RunFont::boldItalic);
    EXPECT_EQ(runs[2].run.font, RunFont::boldUnderlineItalic);
    EXPECT_EQ(runs[3].run.font, RunFont::italic);
    EXPECT_EQ(runs[4].run.font, RunFont::normal);
}

TEST_F(RenderStyles, DimBlendsTheTextHalfwayTowardTheBackground)
{
    // Halfway from (200, 0, 0) to (0, 0, 100) is (100, 0, 50), which is 0x320064 with red lowest.
    // The background itself is not dimmed.
    auto runs = draw(u"\033[2;38;2;200;0;0;48;2;0;0;100mx");
    ASSERT_GE(runs.size(), 1u);
    EXPECT_EQ(runs[0].run.colours.text, 0x320064u);
    EXPECT_EQ(runs[0].run.colours.back, 0x640000u);
}

// A single underline in the text's colour is the font's; any other shape or colour is drawn.
TEST_F(RenderStyles, UnderlinesTheFontCannotDrawAreLines)
{
    // The underline colour set by 58 lasts until 59, so c is still red after its shape goes back
    // to single. The d has a double underline in the default colour.
    auto runs = draw(u"\033[4ma\033[4:3;58;2;255;0;0mb\033[4:1mc\033[59;21md");
    ASSERT_EQ(runs.size(), 5u); // and the blanks after them
    EXPECT_EQ(runs[0].run.font, RunFont::underline);
    EXPECT_FALSE(runs[0].run.drawnUnderline);
    EXPECT_TRUE(decorations(runs[0].run).empty());

    const vorn::Run& curly = runs[1].run;
    EXPECT_EQ(curly.font, RunFont::normal);
    EXPECT_TRUE(curly.drawnUnderline);
    EXPECT_EQ(curly.lineColour, 0x0000FFu);
    auto wave = decorations(curly);
    ASSERT_FALSE(wave.empty());
    // Starting at the opposite extremes makes the first rectangle set both values.
    int32_t highest = INT32_MAX, lowest = INT32_MIN;
    for (const auto& d : wave) {
        EXPECT_EQ(d.colour, 0x0000FFu);
        EXPECT_GE(d.left, curly.x);
        EXPECT_LE(d.right, curly.right);
        EXPECT_GT(d.top, curly.top + int32_t(kCellHeight) / 2); // below the middle of the glyph
        EXPECT_LE(d.bottom, curly.top + int32_t(kCellHeight));
        highest = std::min(highest, d.top);
        lowest = std::max(lowest, d.top);
    }
    EXPECT_GE(lowest - highest, 2); // it waves

    // A coloured single underline stays drawn as a line, in that colour.
    EXPECT_TRUE(runs[2].run.drawnUnderline);
    auto single = decorations(runs[2].run);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].colour, 0x0000FFu);

    auto twice = decorations(runs[3].run);
    ASSERT_EQ(twice.size(), 2u);
    EXPECT_LT(twice[0].bottom, twice[1].top); // two lines with a gap
    EXPECT_EQ(twice[0].colour, colours.foreground);
}

TEST_F(RenderStyles, DottedAndDashedUnderlinesHaveGaps)
{
    for (const char16_t* shape : {u"\033[4:4mxxxx", u"\033[4:5mxxxx"}) {
        auto runs = draw(shape);
        ASSERT_GE(runs.size(), 1u);
        int32_t covered = 0;
        for (const auto& d : decorations(runs[0].run))
            covered += d.right - d.left;
        // Four cells of 8 pixels are 32 wide, so the rectangles must cover more than 8 and fewer
        // than 24 pixels. Their widths are simply added up, so an overlap would count twice.
        const int32_t width = runs[0].run.right - runs[0].run.x;
        EXPECT_GT(covered, width / 4);
        EXPECT_LT(covered, width * 3 / 4);
    }
}

TEST_F(RenderStyles, StrikeThroughCrossesHalfTheGlyphHeightInTheTextColour)
{
    auto runs = draw(u"\033[9;38;2;1;2;3mx");
    ASSERT_GE(runs.size(), 1u);
    auto line = decorations(runs[0].run);
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(line[0].colour, 0x030201u);
    // With a height of 28, the line has to start at or above 14 and end below it.
    EXPECT_LE(line[0].top, int32_t(kCellHeight) / 2);
    EXPECT_GT(line[0].bottom, int32_t(kCellHeight) / 2);
    EXPECT_EQ(line[0].left, runs[0].run.x);
    EXPECT_EQ(line[0].right, runs[0].run.right);
}

TEST_F(RenderStyles, SelectionAndCursorCoverDirectColours)
{
    // This does not use draw(), which would move the cursor off row 0. The 27 counts every
    // character of the string, the escape included.
    t.decodedQueue.append(u"\033[38;2;1;2;3;48;2;4;5;6mabc", 27);
    feedParser(t);
    Screen& s = *t.currentScreen;
    s.sel_topLine = s.sel_btmLine = s.pageLine(0);
    s.sel_topX = 0;
    // The end column is exclusive, so only the a is selected. That leaves "bc" in its own colours
    // and the cursor cell as the third run.
    s.sel_btmX = 1;
    KeepingSink sink;
    buildRuns(s, RunGeometry{kCellWidth, kCellHeight, 0}, colours, RENDER_CURSOR_VISIBLE, sink);
    ASSERT_GE(sink.runs.size(), 3u);
    EXPECT_EQ(sink.runs[0].run.colours.back, colours.selectColor);
    EXPECT_EQ(sink.runs[1].run.colours.back, 0x060504u);
    EXPECT_EQ(sink.runs[2].run.colours.back, colours.cursorColor); // the cursor after "abc"
}

// Erasing never takes the current colours, direct ones included: erased cells are blank.
TEST_F(RenderStyles, EraseLeavesBlankCells)
{
    // The first erase runs while a direct background is set, the second with a curly underline as
    // well. Neither may leave a trace in the cells.
    draw(u"\033[48;2;1;2;3mab\033[1;1H\033[K\033[4:3mx\033[2K");
    const Screen& s = *t.currentScreen;
    for (uint32_t x = 0; x < s.pageW; ++x)
        EXPECT_EQ(cellOf(*s.pageLine(0), x), kBlankCell) << x;
}

} // namespace
} // namespace vorn
