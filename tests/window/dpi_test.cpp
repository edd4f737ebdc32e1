#include <gtest/gtest.h>

#include "window/dpi.h"
#include "window/geometry.h"
#include "config/options.h"

namespace vorn {
namespace {

struct DpiCase {
    unsigned dpi;
    int32_t fontSize;      // 14 at 96 DPI, the built-in fontSize
    int32_t titleFontSize; // 12
    int32_t border;        // 1, the built-in internalBorder
    int32_t lineSpace;     // 3
    int32_t negativeSize;  // -13: a font size given as a character height
    unsigned skinFactor;
};

class DpiSizes : public testing::TestWithParam<DpiCase> {};

TEST_P(DpiSizes, PixelSizesScaleWithTheDisplay)
{
    const DpiCase c = GetParam();
    EXPECT_EQ(scaleToDpi(14, c.dpi), c.fontSize);
    EXPECT_EQ(scaleToDpi(12, c.dpi), c.titleFontSize);
    EXPECT_EQ(scaleToDpi(1, c.dpi), c.border);
    EXPECT_EQ(scaleToDpi(3, c.dpi), c.lineSpace);
    EXPECT_EQ(scaleToDpi(-13, c.dpi), c.negativeSize);
    EXPECT_EQ(scaleToDpi(0, c.dpi), 0);
    EXPECT_EQ(skinFactorFor(c.dpi), c.skinFactor);
    // And back: the font size the zoom starts from when the set's height was the system's choice.
    EXPECT_EQ(scaleFromDpi(c.fontSize, c.dpi), 14);
    EXPECT_EQ(scaleFromDpi(c.negativeSize, c.dpi), -13);
}

INSTANTIATE_TEST_SUITE_P(Dpi, DpiSizes,
                         testing::Values(DpiCase{96, 14, 12, 1, 3, -13, 1},  // 100 %
                                         DpiCase{120, 18, 15, 1, 4, -16, 1}, // 125 %: 17.5 and 3.75 round up
                                         DpiCase{144, 21, 18, 2, 5, -20, 1}, // 150 %
                                         DpiCase{168, 25, 21, 2, 5, -23, 2}, // 175 %
                                         DpiCase{192, 28, 24, 2, 6, -26, 2}, // 200 %
                                         DpiCase{0, 14, 12, 1, 3, -13, 1})); // unknown: as 96

TEST(Dpi, ExtremesSaturate)
{
    EXPECT_EQ(scaleToDpi(INT32_MAX, 192), INT32_MAX);
    EXPECT_EQ(scaleToDpi(INT32_MIN, 192), INT32_MIN);
    EXPECT_EQ(scaleFromDpi(INT32_MAX, 48), INT32_MAX);
    EXPECT_EQ(scaleFromDpi(INT32_MIN, 48), INT32_MIN);
}

Options gridOptions()
{
    Options o;
    o.lineSpace = {3, 0, 7, 2};
    o.internalBorder[0] = Border{1, 1, 1, 1};
    o.internalBorder[1] = Border{0, 0, 0, 0};
    o.internalBorder[2] = Border{4, 3, 2, 10}; // top, right, bottom, left
    o.internalBorder[3] = Border{2, 2, 2, 2};
    return o;
}

TEST(Dpi, GridOptionsAreTakenAtTheResolution)
{
    const Options o = gridOptions();
    const struct {
        uint32_t index;
        unsigned dpi;
        int32_t lineSpace, left, top, right, bottom;
    } cases[] = {
        {0, 96, 3, 1, 1, 1, 1},   {0, 144, 5, 2, 2, 2, 2},   {1, 192, 0, 0, 0, 0, 0},
        {2, 120, 9, 13, 5, 4, 3}, {2, 192, 14, 20, 8, 6, 4}, {9, 144, 3, 3, 3, 3, 3}, // beyond the sets: the last
    };
    for (const auto& c : cases) {
        GridGeometry g;
        g.cellWidth = 7;
        g.insetLeft = -4;
        takeGridOptions(o, c.index, c.dpi, g);
        EXPECT_EQ(g.lineSpace, c.lineSpace) << c.index << " at " << c.dpi;
        EXPECT_EQ(g.borderLeft, c.left) << c.index << " at " << c.dpi;
        EXPECT_EQ(g.borderTop, c.top) << c.index << " at " << c.dpi;
        EXPECT_EQ(g.borderRight, c.right) << c.index << " at " << c.dpi;
        EXPECT_EQ(g.borderBottom, c.bottom) << c.index << " at " << c.dpi;
        EXPECT_EQ(g.cellWidth, 7u); // the rest stays
        EXPECT_EQ(g.insetLeft, -4);
    }
}

// A window that moves to a display of another DPI keeps its cells: the rectangle it takes there
// holds the same columns and rows, at the corner the system suggested, whatever the sizes.
TEST(Dpi, GridKeptAcrossAChange)
{
    struct Metrics {
        unsigned dpi;
        uint32_t cellWidth, cellHeight; // of the font made at that DPI
        int32_t frame;                  // the standard frame's border at that DPI
    };
    const Metrics displays[] = {{96, 7, 14, 4}, {120, 9, 18, 5}, {144, 11, 21, 6}, {192, 14, 28, 8}};
    const Options o = gridOptions();
    for (uint32_t index : {0u, 2u}) {
        auto grid = [&](const Metrics& m) {
            GridGeometry g;
            g.cellWidth = m.cellWidth;
            g.cellHeight = m.cellHeight;
            takeGridOptions(o, index, m.dpi, g);
            g.insetLeft = -m.frame;
            g.insetTop = -3 * m.frame;
            g.insetRight = m.frame;
            g.insetBottom = m.frame;
            return g;
        };
        for (const Metrics& from : displays) {
            for (const Metrics& to : displays) {
                for (unsigned columns : {80u, 132u, 1u}) {
                    for (unsigned rows : {24u, 50u, 1u}) {
                        int width = static_cast<int>(columns), height = static_cast<int>(rows);
                        cellsToWindowSize(grid(from), width, height);
                        // A few pixels beyond the grid (a size the user dragged) hold the same cells.
                        for (int slack : {0, 3}) {
                            const ScreenArea suggested{-500, 40, 9000, 9000};
                            const ScreenArea r =
                                rectForDpiChange(grid(from), width + slack, height + slack, grid(to), suggested);
                            EXPECT_EQ(r.left, -500);
                            EXPECT_EQ(r.top, 40);
                            unsigned c = static_cast<unsigned>(r.right - r.left);
                            unsigned rw = static_cast<unsigned>(r.bottom - r.top);
                            windowSizeToCells(grid(to), c, rw);
                            EXPECT_EQ(c, columns) << from.dpi << " -> " << to.dpi;
                            EXPECT_EQ(rw, rows) << from.dpi << " -> " << to.dpi;
                        }
                    }
                }
            }
        }
    }
}

// The telling sizes of one change: 80 x 24 cells of the built-in font set, from 96 to 144 DPI.
TEST(Dpi, TheStandardWindowAt150Percent)
{
    GridGeometry at96;
    at96.cellWidth = 8;
    at96.cellHeight = 16;
    takeGridOptions(gridOptions(), 0, 96, at96);
    at96.insetLeft = -4;
    at96.insetTop = -23;
    at96.insetRight = 4;
    at96.insetBottom = 4;
    GridGeometry at144 = at96;
    at144.cellWidth = 13;
    at144.cellHeight = 23;
    takeGridOptions(gridOptions(), 0, 144, at144);
    at144.insetLeft = -6;
    at144.insetTop = -34;
    at144.insetRight = 6;
    at144.insetBottom = 6;
    // 80 * 8 + 2 + 8 = 650 wide, 24 * (16 + 3) + 2 + 27 = 485 high; at 144 DPI
    // 80 * 13 + 4 + 12 = 1056 and 24 * (23 + 5) + 4 + 40 = 716.
    const ScreenArea r = rectForDpiChange(at96, 650, 485, at144, ScreenArea{100, 50, 1075, 777});
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.top, 50);
    EXPECT_EQ(r.right, 100 + 1056);
    EXPECT_EQ(r.bottom, 50 + 716);
}

} // namespace
} // namespace vorn
