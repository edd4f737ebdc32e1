/*
 * Checks how buildRuns cuts a Screen into runs of cells that are drawn alike, with their text,
 * advances, colours, pixel bounds and cursor mark. A test writes cells, cursor and selection
 * straight into the fixture's screen of 10 columns and 5 rows, then draws into a sink that copies
 * what it is handed, and compares the copies by row. Further fixtures repeat this over cursor
 * flags and cursor shapes. The last tests put a RunRecord between buildRuns and the sink, and
 * expect its replay to give the same runs as drawing directly.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "core/colours.h"
#include "core/render.h"
#include "core/screen.h"
#include "core/terminal.h"

namespace vorn {
namespace {

constexpr uint32_t kCellWidth = 7;
constexpr uint32_t kCellHeight = 14;
// Signed, because run coordinates are signed and a run may start at -kW; negating the unsigned
// constant would wrap.
constexpr int32_t kW = static_cast<int32_t>(kCellWidth);

// A copy of a Run that owns its text and advances, so it can be compared after buildRuns has
// returned. The fields are filled by position in RecordingSink::drawRun, so a change of order here
// needs the same change there.
struct DrawnRun {
    uint32_t row;
    int32_t x, top, right, bottom;
    // Attribute bits of the cells together with RUN_SELECTED and RUN_CURSOR.
    uint16_t key;
    // The colour indices carried by the run. They may be left over from an earlier run when the
    // key has no ATTR_FG or ATTR_BG; what is really painted is in colours.
    CellColour fg, bg;
    RunFont font;
    RunColours colours;
    std::u16string text;
    std::vector<int32_t> advances;
    bool cluster;
    bool cursorMark;
    int32_t markLeft, markTop, markRight, markBottom;
    Colour markColour;
};

// Keeps the runs in the order in which they were handed over; the tests index into that order, so
// it is part of what they check.
class RecordingSink final : public RunSink {
public:
    void drawRun(const Run& run) override
    {
        // Text and advances come as pointers with one shared count, so there is one advance for
        // each code unit.
        runs.push_back({run.row, run.x, run.top, run.right, run.bottom, run.key, run.fg, run.bg, run.font, run.colours,
                        std::u16string(run.text, run.count),
                        std::vector<int32_t>(run.advances, run.advances + run.count), run.cluster, run.cursorMark,
                        run.markLeft, run.markTop, run.markRight, run.markBottom, run.markColour});
    }
    std::vector<DrawnRun> onRow(uint32_t row) const
    {
        std::vector<DrawnRun> out;
        for (const auto& r : runs)
            if (r.row == row)
                out.push_back(r);
        return out;
    }
    std::vector<DrawnRun> runs;
};

// A screen of plain cells, the cursor parked on the last row, so that each test sets only the cells
// it is about.
class RenderRuns : public ::testing::Test {
protected:
    // The cursor has to be put somewhere harmless, because its cell is cut out as a run of its own
    // and would split the row under test.
    void SetUp() override
    {
        buildPalette(colours);
        screen.resize(10, 5);
        placeCursor(0, 4);
    }

    // Takes a page row, not a view row; the two differ once the view is scrolled back. It must be
    // called again after the page has scrolled, since the row then stands for another Line.
    void placeCursor(uint32_t column, uint32_t row)
    {
        screen.curX = column;
        screen.curY = row;
        // curLine has to name the same row as curY, so the three fields are set together.
        screen.curLine = screen.pageLine(row);
    }

    // Writes the cell directly, without moving the cursor or mending the other half of a
    // double-width character. This lets tests build orphan halves. fg and bg show only with
    // ATTR_FG or ATTR_BG in attr. The column isn't checked against the width.
    void put(uint32_t row, uint32_t column, char16_t ch, uint16_t attr = 0, uint8_t fg = 0, uint8_t bg = 0)
    {
        screen.pageLine(row)->cells[column] = Cell{ch, attr, fg, bg};
    }

    // One code unit for each cell, so it suits narrow characters of a single unit; clusters go
    // through writePrintable instead.
    void putText(uint32_t row, uint32_t column, const std::u16string& text, uint16_t attr = 0)
    {
        for (char16_t ch : text)
            put(row, column++, ch, attr);
    }

    // A double-width character at column, its right half after it.
    void putWide(uint32_t row, uint32_t column, char16_t ch)
    {
        put(row, column, ch, ATTR_WIDE);
        put(row, column + 1, ch, ATTR_WIDE_RIGHT);
    }

    // The end column is exclusive: select(2, 3, 2, 6) covers columns 3, 4 and 5 of row 2. The ends
    // are held as Lines, not row numbers, so the rows are looked up at the time of the call and
    // scrolling has to come first.
    void select(uint32_t topRow, uint32_t topX, uint32_t btmRow, uint32_t btmX)
    {
        screen.sel_topLine = screen.pageLine(topRow);
        screen.sel_topX = topX;
        screen.sel_btmLine = screen.pageLine(btmRow);
        screen.sel_btmX = btmX;
    }

    // By default the cursor is a visible block. Passing 0 hides it, which leaves the selection
    // tests free of cursor colours, though the cursor's cell still forms a run of its own.
    RecordingSink draw(uint32_t flags = RENDER_CURSOR_VISIBLE, int32_t lineSpace = 0)
    {
        RecordingSink sink;
        buildRuns(screen, RunGeometry{kCellWidth, kCellHeight, lineSpace}, colours, flags, sink);
        return sink;
    }

    // Which columns of a row lie in runs with RUN_SELECTED, as a string of '#' and '.'.
    static std::string selectedColumns(const RecordingSink& sink, uint32_t row)
    {
        // The width is that of the fixture's screen. Runs must lie within columns 0 to 9, so a row
        // that starts at -kW or reaches 11 cells can't be passed here.
        std::string out(10, '.');
        for (const auto& run : sink.onRow(row)) {
            if (!(run.key & RUN_SELECTED))
                continue;
            for (int32_t x = run.x; x < run.right; x += kW)
                out[x / kW] = '#';
        }
        return out;
    }

    Screen screen;
    ColourSet colours;
};

TEST_F(RenderRuns, PlainTextWithSingleSpacesIsOneRunWithSpacesFolded)
{
    putText(0, 0, u"ab cd e");
    auto runs = draw().onRow(0);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, u"abcde");
    // A blank adds its width to the character before it. The "e" in column 6 takes the blanks in
    // columns 7 to 9 too, which gives 4 cells; 1 + 2 + 1 + 2 + 4 = 10 fills the row.
    EXPECT_EQ(runs[0].advances, (std::vector<int32_t>{kW, 2 * kW, kW, 2 * kW, 4 * kW}));
    EXPECT_EQ(runs[0].x, 0);
    EXPECT_EQ(runs[0].right, 10 * kW);
    EXPECT_EQ(runs[0].top, 0);
    EXPECT_EQ(runs[0].bottom, static_cast<int32_t>(kCellHeight));
    EXPECT_EQ(runs[0].font, RunFont::normal);
    EXPECT_FALSE(runs[0].colours.opaque);
}

// A cell with joined characters, or one beyond U+FFFF, is a run of its own: its code units go to
// one text call together, the first carrying the cell's width; the runs around it go on as before.
TEST_F(RenderRuns, ClusterCellsAreRunsOfTheirOwn)
{
    putText(0, 0, u"ab");
    // The writes start in column 2: "e" lands there, U+0301 joins it, U+1F600 takes columns 3 and
    // 4, and "c" goes to column 5.
    screen.curX = 2;
    screen.curY = 0;
    screen.curLine = screen.pageLine(0);
    screen.writePrintable(u'e', false);
    screen.writePrintable(0x0301, false);
    screen.writePrintable(0x1F600, false);
    screen.writePrintable(u'c', false);
    // Writing moved the cursor along row 0, where it would add a cursor run; it is parked again
    // before drawing.
    placeCursor(0, 4);
    auto runs = draw().onRow(0);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, u"ab");
    EXPECT_FALSE(runs[0].cluster);
    EXPECT_EQ(runs[1].text, u"e\u0301");
    EXPECT_TRUE(runs[1].cluster);
    EXPECT_EQ(runs[1].advances, (std::vector<int32_t>{kW, 0}));
    EXPECT_EQ(runs[1].x, 2 * kW);
    EXPECT_EQ(runs[1].right, 3 * kW);
    EXPECT_EQ(runs[2].text, u"\U0001F600");
    EXPECT_TRUE(runs[2].cluster);
    // The character is two code units, a surrogate pair. The first carries both cells and the
    // second none, so the advances still add up to the run's width.
    EXPECT_EQ(runs[2].advances, (std::vector<int32_t>{2 * kW, 0}));
    EXPECT_EQ(runs[2].x, 3 * kW);
    EXPECT_EQ(runs[2].right, 5 * kW);
    EXPECT_EQ(runs[3].text, u"c");
    EXPECT_FALSE(runs[3].cluster);
    EXPECT_EQ(runs[3].x, 5 * kW);
    EXPECT_EQ(runs[3].right, 10 * kW);
}

TEST_F(RenderRuns, BlankRowIsOneSpaceWideAsTheRow)
{
    auto runs = draw().onRow(1);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, u" ");
    // There is no character before the first blank to take its width, so it becomes a space, and
    // the other nine fold into that.
    EXPECT_EQ(runs[0].advances, (std::vector<int32_t>{10 * kW}));
}

TEST_F(RenderRuns, RunThatStartsWithABlankDrawsItAsASpace)
{
    putText(0, 0, u"ab");
    put(0, 3, u' ', ATTR_BG, 0, 1);
    put(0, 4, u'x', ATTR_BG, 0, 1);
    auto runs = draw().onRow(0);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, u"ab");
    EXPECT_EQ(runs[0].right, 3 * kW); // the plain blank at column 2 folds into b
    EXPECT_EQ(runs[1].text, u" x");
    EXPECT_EQ(runs[1].x, 3 * kW);
    EXPECT_EQ(runs[1].right, 5 * kW);
    EXPECT_EQ(runs[1].colours.back, colours.palette[1]);
    EXPECT_TRUE(runs[1].colours.opaque);
    // The key changes back at column 5, so the blanks there can't fold into the "x" and the run
    // opens with a space.
    EXPECT_EQ(runs[2].text, u" "); // back to the default background, index 1 kept for the run
    EXPECT_EQ(runs[2].bg, indexedColour(1));
    EXPECT_EQ(runs[2].x, 5 * kW);
}

TEST_F(RenderRuns, CellsWithoutColourKeepTheIndicesOfTheRunBeforeThem)
{
    put(0, 0, u'r', ATTR_FG, 1, 0);
    put(0, 1, u'b', ATTR_BOLD);
    put(0, 2, u'g', ATTR_BOLD | ATTR_FG, 2, 0);
    auto runs = draw().onRow(0);
    // The three characters and the blanks after them, which have neither bold nor a colour.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[1].key, ATTR_BOLD);
    EXPECT_EQ(runs[1].fg, indexedColour(1));
    EXPECT_EQ(runs[1].font, RunFont::bold);
    // The index left from the red run is not used for painting, as the key has no ATTR_FG.
    EXPECT_EQ(runs[1].colours.text, colours.foreground);
    EXPECT_EQ(runs[2].fg, indexedColour(2));
    EXPECT_EQ(runs[2].colours.text, colours.palette[10]); // bold brightens
}

TEST_F(RenderRuns, FontFollowsBoldAndUnderline)
{
    put(0, 0, u'a', ATTR_UNDERLINE);
    put(0, 1, u'b', ATTR_BOLD | ATTR_UNDERLINE);
    put(0, 2, u'c', ATTR_BOLD | ATTR_UNDERLINE | ATTR_REVERSE);
    auto runs = draw().onRow(0);
    // The blanks after "c" add at least one more run, so the count is a lower bound.
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(runs[0].font, RunFont::underline);
    EXPECT_EQ(runs[1].font, RunFont::boldUnderline);
    EXPECT_EQ(runs[2].font, RunFont::boldUnderline);
}

TEST_F(RenderRuns, DoubleWidthCharacterTakesTwoCellsAndItsRightHalfNothing)
{
    putText(0, 0, u"a");
    putWide(0, 1, u'\u3042');
    putText(0, 3, u"b");
    auto runs = draw().onRow(0);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, u"a\u3042b");
    // "b" stands in column 3 and takes the six blanks behind it: 1 + 2 + 7 = 10 cells.
    EXPECT_EQ(runs[0].advances, (std::vector<int32_t>{kW, 2 * kW, 7 * kW}));
}

TEST_F(RenderRuns, DoubleWidthCharacterSplitByWrapShowsItsRightHalfInColumnZero)
{
    put(0, 9, u'\u3042', ATTR_WIDE);
    put(1, 0, u'\u3042', ATTR_WIDE_RIGHT);
    putText(1, 1, u"z");
    auto sink = draw();
    auto upper = sink.onRow(0);
    ASSERT_EQ(upper.size(), 1u);
    EXPECT_EQ(upper[0].text, u" \u3042");
    // Nine blanks and a full double-width glyph make 11 cells, so the row runs one cell past its
    // right edge and the edge cuts the glyph in half.
    EXPECT_EQ(upper[0].advances, (std::vector<int32_t>{9 * kW, 2 * kW}));
    auto lower = sink.onRow(1);
    ASSERT_EQ(lower.size(), 1u);
    // The whole glyph is drawn again one cell to the left of the row, so that its right half falls
    // on column 0. With "z" and its eight blanks this gives -1 + 2 + 9 = 10, and the row still
    // ends at the screen's edge.
    EXPECT_EQ(lower[0].x, -kW);
    EXPECT_EQ(lower[0].text, u"\u3042z");
    EXPECT_EQ(lower[0].advances, (std::vector<int32_t>{2 * kW, 9 * kW}));
    EXPECT_EQ(lower[0].right, 10 * kW);
}

// One set of flags and the colours the cursor's cell must get. ime matters only where
// cursorColours is true.
struct CursorCase {
    const char* name;
    uint32_t flags;
    bool cursorColours; // drawn in a cursor colour pair
    bool ime;
};

class RenderCursor : public RenderRuns, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(RenderCursor, OnTheRightHalfCoversTheWholeCharacter)
{
    const CursorCase& c = GetParam();
    putText(2, 0, u"ab");
    putWide(2, 2, u'\u3042');
    // Column 3 holds the right half; the run has to widen to the left and start at column 2.
    placeCursor(3, 2);
    auto runs = draw(c.flags).onRow(2);
    ASSERT_EQ(runs.size(), 3u);
    const DrawnRun& cursor = runs[1];
    // The cell keeps its own run and this bit even when the cursor is hidden; hiding changes the
    // colours alone.
    EXPECT_TRUE(cursor.key & RUN_CURSOR);
    EXPECT_EQ(cursor.x, 2 * kW);
    EXPECT_EQ(cursor.right, 4 * kW);
    EXPECT_EQ(cursor.text, u"\u3042");
    if (!c.cursorColours) {
        EXPECT_EQ(cursor.colours.text, colours.foreground);
        EXPECT_EQ(cursor.colours.back, colours.background);
        EXPECT_FALSE(cursor.colours.opaque);
    } else if (c.ime) {
        EXPECT_EQ(cursor.colours.text, colours.imeCursorText);
        EXPECT_EQ(cursor.colours.back, colours.cursorImeColor);
        EXPECT_TRUE(cursor.colours.opaque);
    } else {
        EXPECT_EQ(cursor.colours.text, colours.cursorText);
        EXPECT_EQ(cursor.colours.back, colours.cursorColor);
        EXPECT_TRUE(cursor.colours.opaque);
    }
}

// RENDER_IME_OPEN picks between the two cursor colour pairs, but without RENDER_CURSOR_VISIBLE it
// has no effect.
INSTANTIATE_TEST_SUITE_P(Flags, RenderCursor,
                         ::testing::Values(CursorCase{"visible", RENDER_CURSOR_VISIBLE, true, false},
                                           CursorCase{"imeOpen", RENDER_CURSOR_VISIBLE | RENDER_IME_OPEN, true, true},
                                           CursorCase{"hidden", 0, false, false},
                                           CursorCase{"hiddenImeOpen", RENDER_IME_OPEN, false, false}),
                         [](const ::testing::TestParamInfo<CursorCase>& p) { return std::string(p.param.name); });

struct ShapeCase {
    const char* name;
    uint32_t flags;
    bool wide;      // the cursor on the right half of a double-width character
    bool underline; // else a bar
};

class RenderCursorShape : public RenderRuns, public ::testing::WithParamInterface<ShapeCase> {};

// An underline or bar cursor leaves the cell in its own colours and marks it in the cursor colour:
// the underline across the glyph's advance at the bottom of the character, the bar at its left.
TEST_P(RenderCursorShape, MarksTheCellInTheCursorColour)
{
    const ShapeCase& c = GetParam();
    const int32_t pitch = static_cast<int32_t>(kCellHeight) + 2;
    putText(2, 0, u"ab");
    // A colour of its own tells the cell's colours apart from the defaults. The wide case
    // overwrites this cell with an uncoloured one and so expects the default foreground.
    put(2, 2, u'x', ATTR_FG, 3, 0);
    if (c.wide) {
        putWide(2, 2, u'\u3042');
        placeCursor(3, 2);
    } else {
        placeCursor(2, 2);
    }
    auto sink = draw(c.flags, 2);
    auto runs = sink.onRow(2);
    ASSERT_EQ(runs.size(), 3u);
    const DrawnRun& cursor = runs[1];
    ASSERT_TRUE(cursor.key & RUN_CURSOR);
    EXPECT_EQ(cursor.colours.text, c.wide ? colours.foreground : colours.palette[3]);
    EXPECT_EQ(cursor.colours.back, colours.background);
    EXPECT_FALSE(cursor.colours.opaque);
    // Half of the line space lies above the first row, hence the 1. With a pitch of 14 + 2 = 16,
    // row 2 starts at 1 + 32 = 33.
    const int32_t top = 1 + 2 * pitch, width = c.wide ? 2 * kW : kW;
    ASSERT_TRUE(cursor.cursorMark);
    EXPECT_EQ(cursor.markColour, (c.flags & RENDER_IME_OPEN) ? colours.cursorImeColor : colours.cursorColor);
    EXPECT_EQ(cursor.markLeft, 2 * kW);
    // The mark follows the character, not the pitch: it ends at 33 + 14 = 47 while the run reaches
    // down to 49. The underline is 2 pixels high and starts at 45.
    EXPECT_EQ(cursor.markBottom, top + static_cast<int32_t>(kCellHeight));
    if (c.underline) {
        EXPECT_EQ(cursor.markRight, 2 * kW + width);
        EXPECT_EQ(cursor.markTop, top + static_cast<int32_t>(kCellHeight) - 2);
    } else {
        // A bar is 2 pixels wide even on a double-width character, and stands at the left half
        // although the cursor is on the right one.
        EXPECT_EQ(cursor.markRight, 2 * kW + 2);
        EXPECT_EQ(cursor.markTop, top);
    }
    int marks = 0;
    for (const auto& run : sink.runs)
        marks += run.cursorMark;
    EXPECT_EQ(marks, 1); // only the cursor run has one
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RenderCursorShape,
    ::testing::Values(ShapeCase{"underline", RENDER_CURSOR_VISIBLE | RENDER_CURSOR_UNDERLINE, false, true},
                      ShapeCase{"bar", RENDER_CURSOR_VISIBLE | RENDER_CURSOR_BAR, false, false},
                      ShapeCase{"underlineWide", RENDER_CURSOR_VISIBLE | RENDER_CURSOR_UNDERLINE, true, true},
                      ShapeCase{"barWide", RENDER_CURSOR_VISIBLE | RENDER_CURSOR_BAR, true, false},
                      ShapeCase{"barImeOpen", RENDER_CURSOR_VISIBLE | RENDER_CURSOR_BAR | RENDER_IME_OPEN, false,
                                false}),
    [](const ::testing::TestParamInfo<ShapeCase>& p) { return std::string(p.param.name); });

// The first two flag sets name a shape but leave out RENDER_CURSOR_VISIBLE; the third is visible
// without a shape, which means a block.
TEST_F(RenderRuns, CursorShapeHiddenOrBlockHasNoMark)
{
    putText(2, 0, u"ab");
    placeCursor(1, 2);
    for (uint32_t flags : {uint32_t(RENDER_CURSOR_BAR), uint32_t(RENDER_CURSOR_UNDERLINE | RENDER_IME_OPEN),
                           uint32_t(RENDER_CURSOR_VISIBLE)})
        for (const auto& run : draw(flags).runs)
            EXPECT_FALSE(run.cursorMark) << flags;
}

TEST_F(RenderRuns, BarCursorInASelectionKeepsTheSelectionColours)
{
    putText(2, 0, u"abcd");
    select(2, 0, 2, 4);
    placeCursor(1, 2);
    // The selection covers columns 0 to 3. The cursor in column 1 cuts it, so runs[0] is "a" and
    // runs[1] is the cursor's cell.
    auto runs = draw(RENDER_CURSOR_VISIBLE | RENDER_CURSOR_BAR).onRow(2);
    ASSERT_GE(runs.size(), 2u);
    EXPECT_TRUE(runs[1].key & RUN_CURSOR);
    EXPECT_EQ(runs[1].colours.back, colours.selectColor);
    EXPECT_TRUE(runs[1].cursorMark);
    EXPECT_EQ(runs[1].markColour, colours.cursorColor);
}

TEST_F(RenderRuns, BarCursorOnAWrappedRightHalfStaysInView)
{
    put(0, 9, u'\u3042', ATTR_WIDE);
    put(1, 0, u'\u3042', ATTR_WIDE_RIGHT);
    placeCursor(0, 1);
    auto runs = draw(RENDER_CURSOR_VISIBLE | RENDER_CURSOR_BAR).onRow(1);
    ASSERT_GE(runs.size(), 1u);
    EXPECT_EQ(runs[0].x, -kW);
    // The glyph starts at -7, outside the view. A bar placed at the run's left would not be seen,
    // so it stands at column 0 instead.
    EXPECT_EQ(runs[0].markLeft, 0);
    EXPECT_EQ(runs[0].markRight, 2);
}

TEST(RenderFlags, FollowTheTerminal)
{
    Terminal t;
    EXPECT_EQ(renderFlags(t, false), RENDER_CURSOR_VISIBLE);
    t.modes |= MODE_REVERSE_VIDEO;
    t.cursorShape = CursorShape::underline;
    EXPECT_EQ(renderFlags(t, true),
              RENDER_IME_OPEN | RENDER_CURSOR_VISIBLE | RENDER_REVERSE_VIDEO | RENDER_CURSOR_UNDERLINE);
    // The shape is reported even while the cursor is hidden, so the drawing side has to test the
    // visible flag before it uses the shape.
    t.modes &= ~(MODE_CURSOR_VISIBLE | MODE_REVERSE_VIDEO);
    t.cursorShape = CursorShape::bar;
    EXPECT_EQ(renderFlags(t, false), RENDER_CURSOR_BAR);
}

TEST_F(RenderRuns, CursorInColumnZeroOnAWrappedRightHalfStaysThere)
{
    put(0, 9, u'\u3042', ATTR_WIDE);
    put(1, 0, u'\u3042', ATTR_WIDE_RIGHT);
    placeCursor(0, 1);
    auto runs = draw().onRow(1);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[0].key & RUN_CURSOR);
    EXPECT_EQ(runs[0].x, -kW);
    // From -7 to 7: the run takes two cells, of which the one in column 0 is in view.
    EXPECT_EQ(runs[0].right, kW);
}

TEST_F(RenderRuns, CursorIsDrawnWhileTheViewIsScrolledBack)
{
    screen.saveLines = 10;
    for (int i = 0; i < 3; ++i)
        screen.index(); // three Lines go into the scrollback
    screen.pageTop = 1; // the view shows scrollback rows above the page
    // The page now starts at list index 3, so its row 1 is index 4, and 4 - 1 = 3 in a view that
    // starts at index 1.
    placeCursor(4, 1);  // page row 1 is view row 3
    auto sink = draw();
    int cursorRuns = 0;
    for (const auto& run : sink.runs) {
        if (!(run.key & RUN_CURSOR))
            continue;
        ++cursorRuns;
        EXPECT_EQ(run.row, 3u);
        EXPECT_EQ(run.x, 4 * kW);
    }
    EXPECT_EQ(cursorRuns, 1);
}

TEST_F(RenderRuns, CursorOutOfTheViewIsNotDrawn)
{
    screen.saveLines = 10;
    for (int i = 0; i < 5; ++i)
        screen.index();
    screen.pageTop = 0; // the view is all scrollback
    // The page starts at list index 5, so this cursor is at index 9, while the view ends at index
    // 4.
    placeCursor(4, 4);
    for (const auto& run : draw().runs)
        EXPECT_FALSE(run.key & RUN_CURSOR);
}

TEST_F(RenderRuns, SelectionAcrossRows)
{
    select(1, 5, 3, 3);
    auto sink = draw(0);
    EXPECT_EQ(selectedColumns(sink, 0), "..........");
    // The start column counts on the first row alone and the end column on the last; the row
    // between them is selected in full.
    EXPECT_EQ(selectedColumns(sink, 1), ".....#####");
    EXPECT_EQ(selectedColumns(sink, 2), "##########");
    EXPECT_EQ(selectedColumns(sink, 3), "###.......");
    EXPECT_EQ(selectedColumns(sink, 4), "..........");
    for (const auto& run : sink.runs)
        if (run.key & RUN_SELECTED) {
            EXPECT_EQ(run.colours.text, colours.selectText);
            EXPECT_EQ(run.colours.back, colours.selectColor);
            EXPECT_TRUE(run.colours.opaque);
        }
}

TEST_F(RenderRuns, SelectionEndingAtTheRowEndStopsThere)
{
    // An end column of 10 is one past the last cell. It selects the row to its end and must not
    // spill into row 3.
    select(1, 2, 2, 10);
    auto sink = draw(0);
    EXPECT_EQ(selectedColumns(sink, 1), "..########");
    EXPECT_EQ(selectedColumns(sink, 2), "##########");
    EXPECT_EQ(selectedColumns(sink, 3), "..........");
}

TEST_F(RenderRuns, SelectionStartingAtTheRowEndBeginsOnTheNextRow)
{
    // A start column of 10 lies behind the last cell, so nothing of row 1 is selected.
    select(1, 10, 2, 4);
    auto sink = draw(0);
    EXPECT_EQ(selectedColumns(sink, 1), "..........");
    EXPECT_EQ(selectedColumns(sink, 2), "####......");
}

TEST_F(RenderRuns, SelectionWithinOneLine)
{
    select(2, 3, 2, 6);
    auto sink = draw(0);
    EXPECT_EQ(selectedColumns(sink, 1), "..........");
    EXPECT_EQ(selectedColumns(sink, 2), "...###....");
    EXPECT_EQ(selectedColumns(sink, 3), "..........");
}

TEST_F(RenderRuns, SelectionThatStartedAboveTheViewShowsFromTheFirstRow)
{
    screen.saveLines = 10;
    for (int i = 0; i < 3; ++i)
        screen.index();
    screen.sel_topLine = screen.lineAt(0); // in the scrollback, above the view
    // Column 4 belongs to a Line above the view, so it must not be applied to the first visible
    // row.
    screen.sel_topX = 4;
    screen.sel_btmLine = screen.pageLine(1);
    screen.sel_btmX = 2;
    screen.pageTop = 2; // view rows 0..4 are list indices 2..6; page row 1 is index 4
    auto sink = draw(0);
    EXPECT_EQ(selectedColumns(sink, 0), "##########");
    EXPECT_EQ(selectedColumns(sink, 1), "##########");
    EXPECT_EQ(selectedColumns(sink, 2), "##........");
    EXPECT_EQ(selectedColumns(sink, 3), "..........");
}

TEST_F(RenderRuns, CursorInsideTheSelectionWhileHiddenIsDrawnSelected)
{
    select(1, 0, 1, 5);
    placeCursor(2, 1);
    auto runs = draw(0).onRow(1);
    // Columns 0 and 1, the cursor in column 2, columns 3 and 4, then the unselected rest.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[1].key, RUN_SELECTED | RUN_CURSOR);
    EXPECT_EQ(runs[1].colours.back, colours.selectColor);
}

// Half of the line space, rounded down, goes above the first row. For a line space of 3 the pitch
// is 17 and row 2 starts at 1 + 2 * 17 = 35. Rows meet without a gap, as a run's bottom is the top
// of the next row.
TEST_F(RenderRuns, RowTopsFollowTheLineSpace)
{
    const struct {
        int32_t lineSpace;
        int32_t firstTop;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {6, 3}};
    for (const auto& c : cases) {
        auto sink = draw(0, c.lineSpace);
        const int32_t pitch = static_cast<int32_t>(kCellHeight) + c.lineSpace;
        for (uint32_t r = 0; r < 5; ++r) {
            for (const auto& run : sink.onRow(r)) {
                EXPECT_EQ(run.top, c.firstTop + static_cast<int32_t>(r) * pitch) << c.lineSpace;
                EXPECT_EQ(run.bottom, run.top + pitch) << c.lineSpace;
            }
        }
    }
}

TEST_F(RenderRuns, ShortScrollbackLineReadsAsBlanks)
{
    putText(0, 0, u"abc");
    screen.saveLines = 10;
    screen.index();       // "abc" leaves the page with its 10 cells
    screen.resize(20, 5); // the page widens; the scrollback Line keeps 10
    screen.pageTop = 0;
    auto runs = draw(0).onRow(0);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, u"abc");
    // "c" takes the seven blanks its Line still has and the ten columns the Line lacks: 3 cells +
    // 17 blanks = 20.
    EXPECT_EQ(runs[0].right, 20 * kW);
}

TEST_F(RenderRuns, ReverseVideoSwapsTheDefaultsButNotOwnBackgrounds)
{
    putText(0, 0, u"a");
    put(0, 1, u'b', ATTR_BG, 0, 1);
    auto runs = draw(RENDER_REVERSE_VIDEO).onRow(0);
    ASSERT_EQ(runs.size(), 3u);
    // The default text colour and background trade places, but the cell with ATTR_BG keeps palette
    // entry 1 as its background.
    EXPECT_EQ(runs[0].colours.text, colours.background);
    EXPECT_EQ(runs[0].colours.back, colours.foreground);
    EXPECT_EQ(runs[1].colours.back, colours.palette[1]);
}

TEST_F(RenderRuns, ControlCharactersInCellsAreDrawnAsSpaces)
{
    put(0, 0, u'\0', ATTR_BG, 0, 2);
    auto runs = draw().onRow(0);
    ASSERT_GE(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, u" ");
}

TEST_F(RenderRuns, OrphanLeftHalfPushesTheRestOfItsRowOneCellOn)
{
    putWide(0, 1, u'\u3042');
    put(0, 2, u'b'); // a narrow character over the right half
    auto runs = draw().onRow(0);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, u" \u3042b");
    // The left half still takes two cells though "b" sits in the second of them. "b" moves one
    // cell on and keeps its seven blanks, so the row has 1 + 2 + 8 = 11 cells and ends one past
    // the edge.
    EXPECT_EQ(runs[0].advances, (std::vector<int32_t>{kW, 2 * kW, 8 * kW}));
    EXPECT_EQ(runs[0].right, 11 * kW);
}

TEST_F(RenderRuns, ViewPastTheEndOfTheListDrawsBlankRows)
{
    // The list holds 5 Lines, so view rows 0 and 1 show indices 3 and 4, and rows 2 to 4 have no
    // Line behind them.
    screen.pageTop = 3; // only two Lines follow it
    auto sink = draw(0);
    for (uint32_t r = 2; r < 5; ++r) {
        auto runs = sink.onRow(r);
        ASSERT_EQ(runs.size(), 1u) << r;
        EXPECT_EQ(runs[0].text, u" ");
        EXPECT_EQ(runs[0].right, 10 * kW);
    }
}

TEST_F(RenderRuns, EveryRunIsAsWideAsItsAdvancesAndNoWiderThanTheRow)
{
    putText(0, 0, u"ab", ATTR_BOLD);
    putWide(0, 3, u'\u4e00');
    // A right half in column 0 makes row 1 start at -kW, the lowest start allowed below. No row
    // ends in a left half or has an orphan one, as these would pass the right bound.
    put(1, 0, u'\u4e00', ATTR_WIDE_RIGHT);
    select(0, 1, 2, 5);
    placeCursor(6, 2);
    for (const auto& run : draw().runs) {
        int32_t sum = 0;
        for (int32_t a : run.advances)
            sum += a;
        EXPECT_EQ(run.right - run.x, sum);
        EXPECT_LE(run.text.size(), 10u);
        EXPECT_GE(run.x, -kW);
        EXPECT_LE(run.right, 10 * kW);
    }
}

TEST_F(RenderRuns, CellWidthBeyondAnyScreenStillGivesPositiveAdvances)
{
    putText(0, 0, u"ab", ATTR_BOLD);
    putWide(0, 3, u'\u4e00');
    put(0, 4, u'c'); // an orphan left half: the widest row there is
    // The last two widths don't fit in int32_t, and the third times 11 cells would not either, so
    // buildRuns has to bound the width before it adds up positions.
    for (uint32_t cellWidth : {0x10001u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}) {
        RecordingSink sink;
        buildRuns(screen, RunGeometry{cellWidth, kCellHeight, 0}, colours, RENDER_CURSOR_VISIBLE, sink);
        ASSERT_FALSE(sink.runs.empty());
        for (const auto& run : sink.runs) {
            // 64 bits, so that the check itself can't overflow.
            int64_t sum = 0;
            for (int32_t a : run.advances) {
                // Zero advances belong to the later units of a cluster, and this screen has no
                // clusters.
                EXPECT_GT(a, 0) << cellWidth;
                sum += a;
            }
            EXPECT_EQ(run.right - run.x, sum) << cellWidth;
            EXPECT_LT(run.x, run.right) << cellWidth;
        }
    }
}

// A record replays the runs of the rows it was limited to as buildRuns handed them over, with
// text and advances of its own: the screen may change before it is drawn.
TEST_F(RenderRuns, RecordReplaysTheRunsOfItsRowsAfterTheScreenChanged)
{
    for (uint32_t row = 0; row < 4; ++row)
        putText(row, 0, u"row" + std::u16string(1, char16_t(u'0' + row)), row % 2 ? ATTR_BOLD : 0);
    putWide(2, 6, u'\u4e00');
    putText(2, 8, u"x", ATTR_UNDERLINE);
    select(1, 2, 2, 5);
    placeCursor(3, 2);
    const RecordingSink expected = draw();

    // The first pair sets no real limit. The second is 15 to 29: row 1 (14 to 28) and row 2 (28 to
    // 42) touch it, while row 0 ends at 14 and row 3 starts at 42.
    for (auto [top, bottom] : {std::pair<int32_t, int32_t>{INT32_MIN, INT32_MAX},
                               {int32_t(kCellHeight) + 1, int32_t(2 * kCellHeight) + 1}}) {
        RunRecord record;
        // The limit is in place before buildRuns hands over its runs.
        record.limitRows(top, bottom);
        buildRuns(screen, RunGeometry{kCellWidth, kCellHeight, 0}, colours, RENDER_CURSOR_VISIBLE, record);
        SetUp(); // every cell blank again
        RecordingSink replayed;
        record.replay(replayed);

        std::vector<DrawnRun> kept;
        for (const auto& run : expected.runs)
            if (run.bottom > top && run.top < bottom)
                kept.push_back(run);
        ASSERT_EQ(replayed.runs.size(), kept.size()) << top;
        ASSERT_EQ(record.size(), kept.size());
        for (size_t i = 0; i < kept.size(); ++i) {
            const DrawnRun &a = replayed.runs[i], &b = kept[i];
            EXPECT_EQ(a.row, b.row);
            EXPECT_EQ(a.x, b.x);
            EXPECT_EQ(a.top, b.top);
            EXPECT_EQ(a.right, b.right);
            EXPECT_EQ(a.bottom, b.bottom);
            EXPECT_EQ(a.key, b.key);
            EXPECT_EQ(a.font, b.font);
            EXPECT_EQ(a.colours.text, b.colours.text);
            EXPECT_EQ(a.colours.back, b.colours.back);
            EXPECT_EQ(a.text, b.text);
            EXPECT_EQ(a.advances, b.advances);
        }
        // The same cells, selection and cursor are set again, so that the second pass can be
        // compared with the runs drawn before the loop.
        for (uint32_t row = 0; row < 4; ++row)
            putText(row, 0, u"row" + std::u16string(1, char16_t(u'0' + row)), row % 2 ? ATTR_BOLD : 0);
        putWide(2, 6, u'\u4e00');
        putText(2, 8, u"x", ATTR_UNDERLINE);
        select(1, 2, 2, 5);
        placeCursor(3, 2);
    }
}

TEST_F(RenderRuns, RecordKeepsTheCursorMark)
{
    putText(1, 0, u"abc");
    placeCursor(1, 1);
    const uint32_t flags = RENDER_CURSOR_VISIBLE | RENDER_CURSOR_BAR;
    const RecordingSink expected = draw(flags);
    RunRecord record;
    buildRuns(screen, RunGeometry{kCellWidth, kCellHeight, 0}, colours, flags, record);
    RecordingSink replayed;
    record.replay(replayed);
    // With no limit set, the record keeps the runs of all rows.
    ASSERT_EQ(replayed.runs.size(), expected.runs.size());
    int marks = 0;
    for (size_t i = 0; i < expected.runs.size(); ++i) {
        const DrawnRun &a = replayed.runs[i], &b = expected.runs[i];
        EXPECT_EQ(a.cursorMark, b.cursorMark) << i;
        EXPECT_EQ(a.markLeft, b.markLeft) << i;
        EXPECT_EQ(a.markTop, b.markTop) << i;
        EXPECT_EQ(a.markRight, b.markRight) << i;
        EXPECT_EQ(a.markBottom, b.markBottom) << i;
        EXPECT_EQ(a.markColour, b.markColour) << i;
        marks += a.cursorMark;
    }
    EXPECT_EQ(marks, 1);
}

TEST_F(RenderRuns, ClearedRecordKeepsNothingAndNoLimit)
{
    putText(0, 0, u"abc");
    RunRecord record;
    // Pixel rows 0 to 1 meet row 0 alone, so the first build records a part of the screen.
    record.limitRows(0, 1);
    buildRuns(screen, RunGeometry{kCellWidth, kCellHeight, 0}, colours, RENDER_CURSOR_VISIBLE, record);
    ASSERT_GT(record.size(), 0u);
    record.clear();
    EXPECT_EQ(record.size(), 0u);
    buildRuns(screen, RunGeometry{kCellWidth, kCellHeight, 0}, colours, RENDER_CURSOR_VISIBLE, record);
    // With the old limit still in force, the runs of rows 1 to 4 would be missing from this count.
    EXPECT_EQ(record.size(), draw().runs.size()) << "the limit went with the runs";
}

} // namespace
} // namespace vorn
