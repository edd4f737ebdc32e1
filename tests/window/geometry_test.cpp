/*
 * Checks the conversions between cell counts, client pixels and window pixels, and the placing of
 * a window on a work area. The conversions overwrite their arguments, so a test passes cells in
 * and reads pixels from the same variables. The sample grid is shared, and the edge cases cover
 * sizes below the frame, unmeasured fonts, negative points and values near the integer limits.
 */
#include "window/geometry.h"

#include <gtest/gtest.h>

#include <climits>

namespace vorn {
namespace {

// A 8x16 font, 2 pixels of line spacing, a 2/3/4/5 border and a frame of 12/30 pixels.
GridGeometry sample()
{
    GridGeometry g;
    g.cellWidth = 8;
    g.cellHeight = 16;
    g.lineSpace = 2;
    g.borderLeft = 2;
    g.borderTop = 3;
    g.borderRight = 4;
    g.borderBottom = 5;
    // The insets are signed, so the frame is right minus left, 8 - (-4) = 12 wide, and bottom
    // minus top, 4 - (-26) = 30 high.
    g.insetLeft = -4;
    g.insetTop = -26;
    g.insetRight = 8;
    g.insetBottom = 4;
    return g;
}

TEST(Geometry, CellsToWindowSizeAddsFrameAndBorders)
{
    int w = 80, h = 24;
    cellsToWindowSize(sample(), w, h);
    // The borders add 2 + 4 and 3 + 5; a row is 16 + 2 = 18 pixels high because the line spacing
    // counts for each row.
    EXPECT_EQ(w, 80 * 8 + 12 + 6);
    EXPECT_EQ(h, 24 * 18 + 30 + 8);
}

TEST(Geometry, WindowSizeRoundTripsAndFloors)
{
    const GridGeometry g = sample();
    int w = 100, h = 30;
    cellsToWindowSize(g, w, h);
    unsigned uw = static_cast<unsigned>(w) + 7, uh = static_cast<unsigned>(h) + 17; // less than one more cell
    windowSizeToCells(g, uw, uh);
    EXPECT_EQ(uw, 100u);
    EXPECT_EQ(uh, 30u);
}

TEST(Geometry, WindowSmallerThanFrameHasNoCells)
{
    // Frame and borders alone take 18 by 38 pixels; an unsigned subtraction without a check would
    // wrap to a huge cell count.
    unsigned w = 5, h = 0;
    windowSizeToCells(sample(), w, h);
    EXPECT_EQ(w, 0u);
    EXPECT_EQ(h, 0u);
}

TEST(Geometry, UnmeasuredFontGivesNoCellsInsteadOfDividingByZero)
{
    GridGeometry g = sample();
    g.cellWidth = 0;
    g.cellHeight = 0;
    // The row pitch becomes 0 - 3 = -3, so a test for zero alone would not catch it.
    g.lineSpace = -3;
    unsigned w = 500, h = 500;
    windowSizeToCells(g, w, h);
    EXPECT_EQ(w, 0u);
    EXPECT_EQ(h, 0u);
    int x = 100, y = 100;
    clientToCell(g, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

struct PointCase {
    int x, y;
    int column, row;
};

class ClientToCell : public testing::TestWithParam<PointCase> {};

TEST_P(ClientToCell, TruncatesTowardZero)
{
    const PointCase c = GetParam();
    int x = c.x, y = c.y;
    clientToCell(sample(), x, y);
    EXPECT_EQ(x, c.column);
    EXPECT_EQ(y, c.row);
}

// The border comes off before the division: (10 - 2) / 8 = 1 but (9 - 2) / 8 = 0. In the last case
// -30002 / 8 gives -3750, where rounding down would give -3751.
INSTANTIATE_TEST_SUITE_P(Points, ClientToCell,
                         testing::Values(PointCase{2, 3, 0, 0}, PointCase{9, 20, 0, 0}, PointCase{10, 21, 1, 1},
                                         PointCase{1, 2, 0, 0}, // one pixel left of and above the grid
                                         PointCase{2 - 8 - 1, 3 - 18 - 1, -1, -1}, // more than a cell out
                                         PointCase{-30000, -30000, -3750, -1666}));

TEST(Geometry, CellToClientIsTheCellCorner)
{
    int x = 3, y = 2;
    cellToClient(sample(), x, y);
    EXPECT_EQ(x, 3 * 8 + 2);
    EXPECT_EQ(y, 2 * 18 + 3);
    clientToCell(sample(), x, y);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 2);
}

TEST(Geometry, HugeCountsSaturateInsteadOfOverflowing)
{
    // INT_MAX cells of 8 pixels do not fit in an int, so the result must stop at INT_MAX rather
    // than wrap negative.
    int w = INT_MAX, h = INT_MAX;
    cellsToWindowSize(sample(), w, h);
    EXPECT_EQ(w, INT_MAX);
    EXPECT_EQ(h, INT_MAX);
}

// An offset of zero or more counts from the left edge; a negative one counts from the right, with
// -1 standing for zero. So -11 gives 1100 - 300 - 10 = 790.
struct PlaceCase {
    int32_t offset;
    int32_t expected;
    const char* what;
};

class Placement : public testing::TestWithParam<PlaceCase> {};

// Work area from 100 to 1100, a window 300 wide.
TEST_P(Placement, KeepsTheWindowReachable)
{
    const PlaceCase c = GetParam();
    EXPECT_EQ(placeOnWorkArea(c.offset, 100, 1100, 300), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Offsets, Placement,
                         testing::Values(PlaceCase{0, 100, "+0 is the work area's left edge"},
                                         PlaceCase{50, 150, "positive offsets count from the left edge"},
                                         PlaceCase{-1, 800, "-0: the right edge at the work area's right edge"},
                                         PlaceCase{-11, 790, "-10: the right edge 10 pixels in"},
                                         PlaceCase{995, 1095, "the last position that leaves 5 pixels"},
                                         PlaceCase{5000, 1095, "beyond the right edge is pulled back to 5 pixels"},
                                         PlaceCase{-5000, 100, "left of the work area goes to its left edge"},
                                         PlaceCase{kNotGiven, kNotGiven, "the system's choice passes through"},
                                         PlaceCase{INT32_MAX, 1095, "no overflow near the limits"},
                                         PlaceCase{INT32_MIN + 1, 100, "no overflow near the limits"}));

} // namespace
} // namespace vorn
