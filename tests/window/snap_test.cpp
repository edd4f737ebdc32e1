#include "window/snap.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

TEST(Snap, ADraggedLeftOrTopEdgeKeepsTheFarEdge)
{
    // The window is at (100, 50); the request's size is snapped down to 505 x 300.
    const struct {
        const char* name;
        int32_t x, y, cx, cy;
        int32_t wantX, wantY;
    } cases[] = {
        {"left edge dragged left", 90, 50, 510, 300, 95, 50},
        {"left edge dragged right by whole cells", 105, 50, 505, 300, 105, 50},
        {"top edge dragged up", 100, 41, 505, 309, 100, 50},
        {"top-left corner", 90, 41, 510, 309, 95, 50},
        {"right edge: the left stays", 100, 50, 510, 300, 100, 50},
        {"bottom edge: the top stays", 100, 50, 505, 309, 100, 50},
    };
    for (const auto& c : cases) {
        int32_t x = c.x, y = c.y;
        keepFarEdges(x, y, c.cx, c.cy, 505, 300, 100, 50);
        EXPECT_EQ(x, c.wantX) << c.name;
        EXPECT_EQ(y, c.wantY) << c.name;
        // A moved left or top edge: the right or bottom edge stays where the request put it.
        if (c.x != 100) {
            EXPECT_EQ(x + 505, c.x + c.cx) << c.name;
        }
        if (c.y != 50) {
            EXPECT_EQ(y + 300, c.y + c.cy) << c.name;
        }
    }
}

TEST(Snap, SizesAreClippedToTheWorkArea)
{
    const ScreenArea work{0, 0, 1280, 994};
    const struct {
        int32_t w, h, wantW, wantH;
    } cases[] = {{600, 400, 600, 400}, {1280, 994, 1280, 994}, {2000, 400, 1280, 400}, {600, 3000, 600, 994}};
    for (const auto& c : cases) {
        int32_t w = c.w, h = c.h;
        fitToWorkArea(w, h, work);
        EXPECT_EQ(w, c.wantW);
        EXPECT_EQ(h, c.wantH);
    }
    // A work area that does not start at the origin.
    int32_t w = 2000, h = 2000;
    fitToWorkArea(w, h, ScreenArea{100, 30, 1380, 1054});
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 1024);
}

TEST(Snap, ALargerFontNearTheEdgeMovesTheWindowLeftAndUp)
{
    const ScreenArea work{0, 0, 1280, 994};
    const struct {
        int32_t x, y, w, h, wantX, wantY;
    } cases[] = {
        {900, 700, 600, 400, 680, 594}, // pulled back to the right and bottom edges
        {100, 100, 600, 400, 100, 100}, // fits: stays
        {680, 594, 600, 400, 680, 594}, // exactly at the edges
        {-50, -20, 600, 400, -50, -20}, // left of or above the work area: not corrected
    };
    for (const auto& c : cases) {
        int32_t x = c.x, y = c.y;
        keepInsideWorkArea(x, y, c.w, c.h, work);
        EXPECT_EQ(x, c.wantX) << c.x;
        EXPECT_EQ(y, c.wantY) << c.y;
    }
}

TEST(Snap, AMoveRequestIsRelativeToTheWorkAreaAndStaysInsideIt)
{
    const ScreenArea work{40, 20, 1280, 994};
    const struct {
        const char* name;
        int32_t x, y, w, h, wantX, wantY;
    } cases[] = {
        {"inside", 100, 80, 600, 400, 140, 100},
        {"past the right and bottom edges", 1000, 900, 600, 400, 680, 594},
        {"exactly at the edges", 640, 574, 600, 400, 680, 594},
        {"wider and taller than the work area", 10, 10, 1500, 1200, 40, 20},
        {"left of and above the work area", -100, -300, 600, 400, -60, -280},
    };
    for (const auto& c : cases) {
        int32_t x = c.x, y = c.y;
        placeRequestedMove(x, y, c.w, c.h, work);
        EXPECT_EQ(x, c.wantX) << c.name;
        EXPECT_EQ(y, c.wantY) << c.name;
    }
}

} // namespace
} // namespace vorn
