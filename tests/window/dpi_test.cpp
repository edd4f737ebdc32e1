#include <gtest/gtest.h>

#include "window/dpi.h"
#include "window/geometry.h"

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
}

// A window that moves to a display of another DPI keeps its cells: the size it takes there, from
// the same columns and rows, gives those columns and rows back, whatever the frame.
TEST(Dpi, GridKeptAcrossAChange)
{
    struct Metrics {
        unsigned dpi;
        uint32_t cellWidth, cellHeight; // of the font made at that DPI
        int32_t frame;                  // the standard frame's border at that DPI
    };
    const Metrics displays[] = {{96, 7, 14, 4}, {120, 9, 18, 5}, {144, 11, 21, 6}, {192, 14, 28, 8}};
    for (const Metrics& from : displays) {
        for (const Metrics& to : displays) {
            for (unsigned columns : {80u, 132u, 1u}) {
                for (unsigned rows : {24u, 50u, 1u}) {
                    auto grid = [](const Metrics& m) {
                        GridGeometry g;
                        g.cellWidth = m.cellWidth;
                        g.cellHeight = m.cellHeight;
                        g.lineSpace = scaleToDpi(3, m.dpi);
                        g.borderLeft = g.borderTop = g.borderRight = g.borderBottom = scaleToDpi(1, m.dpi);
                        g.insetLeft = -m.frame;
                        g.insetTop = -3 * m.frame;
                        g.insetRight = m.frame;
                        g.insetBottom = m.frame;
                        return g;
                    };
                    int width = static_cast<int>(columns), height = static_cast<int>(rows);
                    cellsToWindowSize(grid(from), width, height);
                    unsigned c = static_cast<unsigned>(width), r = static_cast<unsigned>(height);
                    windowSizeToCells(grid(from), c, r);
                    ASSERT_EQ(c, columns);
                    ASSERT_EQ(r, rows);
                    int newWidth = static_cast<int>(c), newHeight = static_cast<int>(r);
                    cellsToWindowSize(grid(to), newWidth, newHeight);
                    unsigned c2 = static_cast<unsigned>(newWidth), r2 = static_cast<unsigned>(newHeight);
                    windowSizeToCells(grid(to), c2, r2);
                    EXPECT_EQ(c2, columns) << from.dpi << " -> " << to.dpi;
                    EXPECT_EQ(r2, rows) << from.dpi << " -> " << to.dpi;
                }
            }
        }
    }
}

} // namespace
} // namespace vorn
