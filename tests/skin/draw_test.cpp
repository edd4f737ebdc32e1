/*
 * Draws small parts into a small frame buffer and reads back which part pixel landed on which
 * screen pixel. The parts carry their own coordinates in their colour bytes and the buffer starts
 * with one known fill, so results compare as strings of digits and dots or as four raw bytes.
 * drawPart takes the rectangle by reference and may shorten it, which one test checks and others
 * allow for with copies.
 */
#include <gtest/gtest.h>

#include <string>

#include "skin/image.h"

namespace vorn {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A part whose pixel (x, y) is (blue x, green y, red 9, alpha a), so every drawn pixel tells
// which part pixel it came from.
SkinPart coordinatePart(std::uint32_t w, std::uint32_t h, std::uint8_t mode, std::uint8_t alpha = 200)
{
    SkinPart part;
    part.width = w;
    part.height = h;
    // Every state gets the same pixels and mode, so a test expects the same picture from Active,
    // Inactive and Push.
    for (PartStateImage& s : part.state) {
        for (std::uint32_t y = 0; y < h; ++y)
            for (std::uint32_t x = 0; x < w; ++x)
                s.pixels.insert(s.pixels.end(), {std::uint8_t(x), std::uint8_t(y), 9, alpha});
        s.tileMode = mode;
    }
    return part;
}

// A frame buffer with guard bytes after it, filled with (1, 2, 3, 255).
struct Frame {
    static constexpr std::size_t kGuard = 64;
    Bytes storage;
    FrameBuffer fb;

    Frame(std::uint32_t w, std::uint32_t h) : storage(std::size_t(w) * h * 4 + kGuard, 0xEE)
    {
        for (std::size_t i = 0; i < std::size_t(w) * h; ++i) {
            storage[i * 4] = 1;
            storage[i * 4 + 1] = 2;
            storage[i * 4 + 2] = 3;
            storage[i * 4 + 3] = 255;
        }
        // fb points into storage, so a copied Frame would still draw into the first one's bytes.
        fb.pixels = storage.data();
        fb.width = w;
        fb.height = h;
    }
    std::uint8_t* at(std::uint32_t x, std::uint32_t y) { return storage.data() + (std::size_t(y) * fb.width + x) * 4; }
    // A pixel from coordinatePart has 9 in its third byte where the fill has 3, so a copied pixel
    // cannot pass for an untouched one.
    bool untouched(std::uint32_t x, std::uint32_t y)
    {
        const std::uint8_t* p = at(x, y);
        return p[0] == 1 && p[1] == 2 && p[2] == 3 && p[3] == 255;
    }
    bool guardIntact() const
    {
        for (std::size_t i = storage.size() - kGuard; i < storage.size(); ++i)
            if (storage[i] != 0xEE)
                return false;
        return true;
    }
    // Part columns drawn along row y from x0, as digits; "." for an untouched pixel.
    std::string columns(std::uint32_t y, std::uint32_t x0 = 0)
    {
        std::string s;
        // The first byte is the part column, which prints as a digit only up to 9.
        for (std::uint32_t x = x0; x < fb.width; ++x)
            s += untouched(x, y) ? '.' : char('0' + at(x, y)[0]);
        return s;
    }
    std::string rows(std::uint32_t x, std::uint32_t y0 = 0)
    {
        std::string s;
        for (std::uint32_t y = y0; y < fb.height; ++y)
            s += untouched(x, y) ? '.' : char('0' + at(x, y)[1]);
        return s;
    }
};

struct MapCase {
    std::uint32_t partSize;
    std::uint32_t length;
    bool repeat;
    const char* expected;
};

class IndexMap : public testing::TestWithParam<MapCase> {};

TEST_P(IndexMap, Columns)
{
    const MapCase& c = GetParam();
    SkinPart part = coordinatePart(c.partSize, 1, c.repeat ? RepeatX : 0);
    Frame frame(c.length, 1);
    DrawRect rect{0, 0, c.length, 1};
    drawPart(frame.fb, rect, part, Active, false);
    EXPECT_EQ(frame.columns(0), c.expected);
}

TEST_P(IndexMap, Rows)
{
    const MapCase& c = GetParam();
    SkinPart part = coordinatePart(1, c.partSize, c.repeat ? RepeatY : 0);
    Frame frame(1, c.length);
    DrawRect rect{0, 0, 1, c.length};
    drawPart(frame.fb, rect, part, Active, false);
    EXPECT_EQ(frame.rows(0), c.expected);
}

// The stretched cases fit part pixel i * partSize / length, rounded down: 3 over 7 gives 0, 0, 0,
// 1, 1, 2, 2, and 4 over 2 gives 0, 2. Repeating takes i modulo partSize, so 4 over 2 shows the
// first two pixels.
INSTANTIATE_TEST_SUITE_P(Maps, IndexMap,
                         testing::Values(MapCase{3, 7, true, "0120120"}, MapCase{3, 7, false, "0001122"},
                                         MapCase{4, 2, false, "02"}, MapCase{4, 2, true, "01"},
                                         MapCase{5, 5, false, "01234"}, MapCase{1, 4, false, "0000"}));

TEST(DrawPart, CopyModeCopiesAllFourBytes)
{
    SkinPart part = coordinatePart(2, 2, 0, 100);
    Frame frame(4, 4);
    DrawRect rect{1, 1, 2, 2};
    drawPart(frame.fb, rect, part, Active, false);
    // Screen pixel (2, 2) holds part pixel (1, 1). Alpha 100 shows that the bytes are copied, not
    // blended with the fill.
    EXPECT_EQ(Bytes(frame.at(2, 2), frame.at(2, 2) + 4), (Bytes{1, 1, 9, 100}));
    EXPECT_TRUE(frame.untouched(0, 0));
    EXPECT_TRUE(frame.untouched(3, 1));
    EXPECT_TRUE(frame.untouched(1, 3));
}

TEST(DrawPart, LeftAndTopOverhangShortenTheRectangleAndRefitThePart)
{
    SkinPart part = coordinatePart(7, 7, 0);
    Frame frame(12, 12);
    DrawRect rect{-3, -2, 10, 9};
    drawPart(frame.fb, rect, part, Active, false);
    // The rectangle was changed in place: 3 of 10 columns and 2 of 9 rows lie outside, leaving 7
    // by 7 at (0, 0). The part is fitted to what is left, one to one. Fitted to all 10 columns and
    // then cut, the row would begin with part column 3 * 7 / 10 = 2.
    EXPECT_EQ(rect.x, 0);
    EXPECT_EQ(rect.w, 7u);
    EXPECT_EQ(rect.y, 0);
    EXPECT_EQ(rect.h, 7u);
    EXPECT_EQ(frame.columns(0), "0123456.....");
    EXPECT_EQ(frame.rows(0), "0123456.....");

    // Tiling starts again at the part's first column.
    SkinPart tiled = coordinatePart(3, 1, RepeatX);
    Frame other(8, 1);
    DrawRect r2{-3, 0, 10, 1};
    drawPart(other.fb, r2, tiled, Active, false);
    EXPECT_EQ(other.columns(0), "0120120.");
}

TEST(DrawPart, RectangleWhollyLeftOrAboveOrEmptyDrawsNothing)
{
    SkinPart part = coordinatePart(2, 2, 0);
    // In order: right edge exactly at column 0, right edge one pixel short of it, bottom edge
    // exactly at row 0, no width, no height.
    const DrawRect rects[] = {{-5, 0, 5, 2}, {-6, 0, 5, 2}, {0, -2, 2, 2}, {0, 0, 0, 2}, {0, 0, 2, 0}};
    for (DrawRect rect : rects) {
        Frame frame(4, 4);
        drawPart(frame.fb, rect, part, Active, false);
        for (std::uint32_t y = 0; y < 4; ++y)
            EXPECT_EQ(frame.columns(y), "....");
    }
}

TEST(DrawPart, BehindModeKeepsWhatGdiDrew)
{
    SkinPart part = coordinatePart(3, 1, RepeatX, 180);
    Frame frame(3, 1);
    // GDI wrote colour (40, 50, 60) with alpha 0 into the middle pixel of an opaque fill.
    std::uint8_t* drawn = frame.at(1, 0);
    drawn[0] = 40;
    drawn[1] = 50;
    drawn[2] = 60;
    drawn[3] = 0;
    DrawRect rect{0, 0, 3, 1};
    drawPart(frame.fb, rect, part, Inactive, true);
    // Behind mode takes alpha 0 as GDI's mark. The marked pixel keeps its colour and becomes
    // opaque, while its neighbours, still at alpha 255, take the part's bytes with alpha 180.
    EXPECT_EQ(Bytes(frame.at(0, 0), frame.at(0, 0) + 4), (Bytes{0, 0, 9, 180}));
    EXPECT_EQ(Bytes(frame.at(1, 0), frame.at(1, 0) + 4), (Bytes{40, 50, 60, 255}));
    EXPECT_EQ(Bytes(frame.at(2, 0), frame.at(2, 0) + 4), (Bytes{2, 0, 9, 180}));
}

struct ClipCase {
    std::uint8_t mode;
    std::int32_t y;    // the rectangle's top, negative to stick out above
    std::uint32_t top; // the clip's rows
    std::uint32_t bottom;
};

class RowClipped : public testing::TestWithParam<ClipCase> {};

// The rows of a clipped drawing are those of the whole drawing, in behind mode too; no other row
// is written.
TEST_P(RowClipped, RowsAsInTheWholeDrawing)
{
    const ClipCase c = GetParam();
    SkinPart part = coordinatePart(3, 4, c.mode);
    for (bool behind : {false, true}) {
        Frame whole(5, 9), clipped(5, 9);
        for (Frame* f : {&whole, &clipped})
            f->at(2, 4)[3] = 0; // a pixel GDI drew
        // Two rectangles, since the first call may change its own. Starting at y -3, the 11 rows
        // shrink to 8.
        DrawRect a{0, c.y, 5, 11}, b = a;
        drawPart(whole.fb, a, part, Active, behind);
        drawPart(clipped.fb, b, part, Active, behind, RowClip{c.top, c.bottom});
        for (std::uint32_t y = 0; y < 9; ++y) {
            const bool inside = y >= c.top && y < c.bottom;
            for (std::uint32_t x = 0; x < 5; ++x) {
                // Outside the clip the starting bytes must remain, alpha 0 at (2, 4) included:
                // behind mode must not make a GDI pixel opaque in a row outside the clip.
                const Bytes expected = inside ? Bytes(whole.at(x, y), whole.at(x, y) + 4)
                                              : Bytes{1, 2, 3, std::uint8_t(x == 2 && y == 4 ? 0 : 255)};
                EXPECT_EQ(Bytes(clipped.at(x, y), clipped.at(x, y) + 4), expected)
                    << "pixel " << x << "," << y << (behind ? " behind" : " copy");
            }
        }
        EXPECT_TRUE(clipped.guardIntact());
    }
}

// The clips 3 to 5 and 2 to 7 include the marked pixel's row 4. The empty clip 4 to 4 starts right
// at it and must still leave it alone.
INSTANTIATE_TEST_SUITE_P(DrawPart, RowClipped,
                         testing::Values(ClipCase{0, 0, 3, 5},                  // stretched, a band inside
                                         ClipCase{RepeatY, 0, 2, 7},            // tiled rows
                                         ClipCase{RepeatX | RepeatY, -3, 0, 2}, // above the top, refitted
                                         ClipCase{0, 0, 7, 100},                // to beyond the buffer
                                         ClipCase{0, 0, 4, 4},                  // empty
                                         ClipCase{0, 0, 20, 30}));              // wholly below

TEST(DrawPart, RightAndBottomOverhangAreCutOff)
{
    SkinPart part = coordinatePart(4, 4, 0);
    Frame frame(5, 3);
    DrawRect rect{3, 1, 4, 4};
    drawPart(frame.fb, rect, part, Active, false);
    EXPECT_TRUE(frame.guardIntact());
    // Unlike on the left and top, an overhang on the right does not refit the part: screen columns
    // 3 and 4 show part columns 0 and 1. Refitted to two columns, the part would show 0 and 2.
    EXPECT_EQ(frame.columns(1), "...01");
    EXPECT_EQ(frame.columns(2), "...01");
    EXPECT_EQ(frame.rows(3), ".01");
    EXPECT_EQ(frame.columns(0), ".....");

    // Far outside, or enormous: still nothing outside the buffer.
    const DrawRect wild[] = {{5, 0, 3, 3},
                             {0, 3, 3, 3},
                             {INT32_MAX, INT32_MAX, 0xFFFFFFFFu, 0xFFFFFFFFu},
                             {-7, -7, 0xFFFFFFFFu, 0xFFFFFFFFu},
                             {INT32_MIN, INT32_MIN, 0xFFFFFFFFu, 0xFFFFFFFFu}};
    // INT32_MIN + 0xFFFFFFFF is 2147483647, so the last rectangle still spans the whole buffer.
    // The far edges of the third one do not fit in 32 bits.
    for (DrawRect r : wild) {
        Frame f(5, 3);
        drawPart(f.fb, r, part, Push, false);
        EXPECT_TRUE(f.guardIntact());
    }
}

TEST(DrawPart, NothingToDrawFrom)
{
    Frame frame(2, 2);
    DrawRect rect{0, 0, 2, 2};
    SkinPart empty;
    drawPart(frame.fb, rect, empty, Active, false);
    SkinPart noPush = coordinatePart(2, 2, 0);
    // The size stays 2 by 2 and Active still has pixels, so this shows that drawPart does not
    // borrow another state's image.
    noPush.state[Push].pixels.clear();
    drawPart(frame.fb, rect, noPush, Push, false);
    EXPECT_EQ(frame.columns(0), "..");
    EXPECT_EQ(frame.columns(1), "..");
    FrameBuffer none;
    // No expectation follows: the call just has to return when given a default-constructed buffer.
    drawPart(none, rect, noPush, Active, false);
}

} // namespace
} // namespace vorn
