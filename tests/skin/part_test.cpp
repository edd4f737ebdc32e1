/*
 * Exercises copyPartState, completePart and releasePart on small synthetic images. coordinateImage
 * stores each pixel's own coordinates in its blue and green bytes, and sourceOf reads them back
 * from a finished state, which shows exactly which source pixel landed where. The first state
 * copied into a part fixes the size that later copies are fitted to, so the order of the copies
 * within a test matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "skin/image.h"

namespace vorn {
namespace {

using Bytes = std::vector<std::uint8_t>;

// An image whose pixel (x, y) is (blue x, green y, red 7, alpha 255), so every copied pixel tells
// where it came from.
SkinImage coordinateImage(std::uint32_t w, std::uint32_t h)
{
    SkinImage image;
    image.width = w;
    image.height = h;
    // The casts keep only the low eight bits, so coordinates are unambiguous only up to 256 x 256.
    for (std::uint32_t y = 0; y < h; ++y)
        for (std::uint32_t x = 0; x < w; ++x)
            image.pixels.insert(image.pixels.end(), {std::uint8_t(x), std::uint8_t(y), 7, 255});
    return image;
}

// The vector must hold exactly four bytes to agree with the 1 x 1 size set here.
SkinImage onePixel(Bytes bgra)
{
    SkinImage image;
    image.width = 1;
    image.height = 1;
    image.pixels = bgra;
    return image;
}

// (x, y) of the source pixel stored at (i, j) of a state.
std::pair<int, int> sourceOf(const SkinPart& part, PartState s, std::uint32_t i, std::uint32_t j)
{
    // Rows are packed without padding: in a part 12 wide, (11, 14) starts at byte (14 * 12 + 11) *
    // 4 = 716. There is no bounds check, so the state must already be filled.
    const std::uint8_t* p = part.state[s].pixels.data() + (j * part.width + i) * 4;
    return {p[0], p[1]};
}

// The edges live in a local here, so the cut values that copyPartState writes back are lost. A
// test that checks them has to call copyPartState itself.
bool copy(SkinPart& part, PartState s, const SkinImage& image, int l, int t, int r, int b, std::uint8_t mode = 0,
          double factor = 1.0)
{
    Edges e;
    e.left = l;
    e.top = t;
    e.right = r;
    e.bottom = b;
    return copyPartState(part, s, mode, factor, e, image);
}

struct FactorCase {
    Bytes in;
    double factor;
    Bytes out;
};

TEST(CopyPartState, FactorScalesAllFourBytesTruncatedAndClamped)
{
    // Alpha is scaled like the colours. 255 * 0.5 = 127.5 truncates to 127, 1 * 0.5 drops to 0,
    // and 200 * 2 = 400 clamps to 255. Negative and NaN factors both end at 0, infinity at 255.
    const FactorCase cases[] = {
        {{255, 128, 1, 255}, 0.5, {127, 64, 0, 127}},
        {{100, 200, 50, 128}, 2.0, {200, 255, 100, 255}},
        {{100, 200, 50, 128}, 1.0, {100, 200, 50, 128}},
        {{100, 200, 50, 128}, 0.0, {0, 0, 0, 0}},
        {{100, 200, 50, 128}, -3.0, {0, 0, 0, 0}},
        {{100, 200, 50, 128}, std::numeric_limits<double>::infinity(), {255, 255, 255, 255}},
        {{100, 200, 50, 128}, std::nan(""), {0, 0, 0, 0}},
    };
    for (const FactorCase& c : cases) {
        SkinPart part;
        ASSERT_TRUE(copy(part, Active, onePixel(c.in), 0, 0, 1, 1, 0, c.factor));
        EXPECT_EQ(part.state[Active].pixels, c.out) << "factor " << c.factor;
    }
}

TEST(CopyPartState, FirstStateFixesTheSizeLaterZeroSizeReusesIt)
{
    SkinImage image = coordinateImage(64, 40);
    SkinPart part;
    // Right and bottom are exclusive: 28 - 16 gives the width 12, 15 - 0 the height 15.
    ASSERT_TRUE(copy(part, Active, image, 16, 0, 28, 15, RepeatX | RepeatY));
    EXPECT_EQ(part.width, 12u);
    EXPECT_EQ(part.height, 15u);
    EXPECT_EQ(part.state[Active].tileMode, RepeatX | RepeatY);

    // Width and height 0: the 12 x 15 block at (16, 19).
    ASSERT_TRUE(copy(part, Push, image, 16, 19, 16, 19));
    EXPECT_EQ(sourceOf(part, Push, 0, 0), std::make_pair(16, 19));
    // The far corner proves the reused size: 16 + 11 = 27 and 19 + 14 = 33.
    EXPECT_EQ(sourceOf(part, Push, 11, 14), std::make_pair(27, 33));
    // The tile mode belongs to the state, not the part, so Push does not inherit the one given to
    // Active.
    EXPECT_EQ(part.state[Push].tileMode, 0);
}

TEST(CopyPartState, LargerRectangleIsResampledToThePartSize)
{
    SkinImage image = coordinateImage(64, 40);
    SkinPart part;
    ASSERT_TRUE(copy(part, Active, image, 16, 0, 28, 15));
    // 24 x 30 into 12 x 15 halves both directions, so (i, j) comes from (2i, 2j). Pixels are
    // picked, not averaged; blending would spoil the coordinates.
    ASSERT_TRUE(copy(part, Inactive, image, 0, 0, 24, 30));
    EXPECT_EQ(part.width, 12u);
    EXPECT_EQ(part.height, 15u);
    for (std::uint32_t j = 0; j < 15; ++j)
        for (std::uint32_t i = 0; i < 12; ++i)
            ASSERT_EQ(sourceOf(part, Inactive, i, j), std::make_pair(int(2 * i), int(2 * j)));
}

TEST(CopyPartState, SmallerRectangleIsStretchedByTruncation)
{
    SkinImage image = coordinateImage(8, 8);
    SkinPart part;
    ASSERT_TRUE(copy(part, Active, image, 0, 0, 5, 1));
    ASSERT_TRUE(copy(part, Push, image, 2, 3, 4, 4)); // 2 columns spread over 5: 0 0 0 1 1
    // The values match 2 + i * 2 / 5 in integer division: i = 2 gives 4 / 5 = 0 and column 2, i =
    // 3 gives 6 / 5 = 1 and column 3.
    const int expected[] = {2, 2, 2, 3, 3};
    for (std::uint32_t i = 0; i < 5; ++i)
        EXPECT_EQ(sourceOf(part, Push, i, 0).first, expected[i]) << i;
}

TEST(CopyPartState, RectanglesAreCutAtTheImageEdges)
{
    SkinImage image = coordinateImage(10, 10);
    SkinPart part;
    // Edges are listed as left, top, right, bottom. Cutting to the 10 x 10 image leaves 0, 8, 3,
    // 10, and the part takes its 3 x 2 size from these cut edges, not from the 7 x 12 asked for.
    Edges e{-4, 8, 3, 20};
    ASSERT_TRUE(copyPartState(part, Active, 0, 1.0, e, image));
    EXPECT_EQ(e.left, 0);
    EXPECT_EQ(e.top, 8);
    EXPECT_EQ(e.right, 3);
    EXPECT_EQ(e.bottom, 10);
    EXPECT_EQ(part.width, 3u);
    EXPECT_EQ(part.height, 2u);
    EXPECT_EQ(sourceOf(part, Active, 2, 1), std::make_pair(2, 9));
}

TEST(CopyPartState, Failures)
{
    SkinImage image = coordinateImage(10, 10);
    // An edge equal to the image size is already outside, as in the case with top 10. In the
    // extreme case right - left is far below what 32 bits can hold.
    struct Case {
        const char* what;
        Edges edges;
    } cases[] = {
        {"wholly right of the image", {12, 0, 20, 5}},
        {"wholly below", {0, 10, 5, 30}},
        {"wholly left", {-9, 0, -1, 5}},
        {"no size and no part size yet", {2, 2, 2, 2}},
        {"extreme edges", {INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN}},
    };
    // A fresh part for each case matters: with a size left by an earlier copy, the zero-size
    // rectangle would be accepted.
    for (Case& c : cases) {
        SkinPart part;
        EXPECT_FALSE(copyPartState(part, Active, 0, 1.0, c.edges, image)) << c.what;
        EXPECT_TRUE(part.state[Active].pixels.empty()) << c.what;
    }
    SkinPart part;
    SkinImage empty;
    EXPECT_FALSE(copy(part, Active, empty, 0, 0, 1, 1));
}

TEST(CopyPartState, ALaterStatementReplacesPixelsAndMode)
{
    SkinImage image = coordinateImage(10, 10);
    SkinPart part;
    ASSERT_TRUE(copy(part, Active, image, 0, 0, 2, 2, RepeatX));
    // The 4 x 4 rectangle is squeezed into the 2 x 2 size fixed by the first copy, even though the
    // same state is being replaced. Pixel (1, 1) therefore comes from (5 + 2, 5 + 2) = (7, 7).
    ASSERT_TRUE(copy(part, Active, image, 5, 5, 9, 9, RepeatY));
    EXPECT_EQ(part.width, 2u);
    EXPECT_EQ(part.state[Active].tileMode, RepeatY);
    EXPECT_EQ(sourceOf(part, Active, 1, 1), std::make_pair(7, 7));
}

TEST(CompletePart, MissingStatesTakeTheFirstDefinedOne)
{
    SkinImage image = coordinateImage(10, 10);
    {
        SkinPart part;
        ASSERT_TRUE(copy(part, Push, image, 1, 1, 3, 3, RepeatX));
        ASSERT_TRUE(completePart(part));
        for (const PartStateImage& s : part.state) {
            EXPECT_EQ(s.pixels, part.state[Push].pixels);
            EXPECT_EQ(s.tileMode, RepeatX);
        }
    }
    {
        // Inactive comes before Push as the source; a defined state is left alone.
        SkinPart part;
        // Push is filled before Inactive, so the result shows that the source is chosen by state
        // order and not by time of copying. The two rectangles differ, which keeps their pixels
        // distinguishable.
        ASSERT_TRUE(copy(part, Push, image, 1, 1, 3, 3));
        ASSERT_TRUE(copy(part, Inactive, image, 5, 5, 7, 7, RepeatY));
        // Taken by value before completePart runs, so a change to Push would show up below.
        const Bytes push = part.state[Push].pixels;
        ASSERT_TRUE(completePart(part));
        EXPECT_EQ(part.state[Active].pixels, part.state[Inactive].pixels);
        EXPECT_EQ(part.state[Active].tileMode, RepeatY);
        EXPECT_EQ(part.state[Push].pixels, push);
    }
}

TEST(CompletePart, FailsWithoutSizeOrState)
{
    SkinPart none;
    EXPECT_FALSE(completePart(none));
    // A size alone is not enough, because no state has pixels for the others to take.
    SkinPart sizedButEmpty;
    sizedButEmpty.width = 3;
    sizedButEmpty.height = 3;
    EXPECT_FALSE(completePart(sizedButEmpty));
}

TEST(ReleasePart, EmptiesEverything)
{
    SkinImage image = coordinateImage(4, 4);
    SkinPart part;
    ASSERT_TRUE(copy(part, Active, image, 0, 0, 4, 4, RepeatX));
    // Fills the other states first; otherwise the loop below would find them empty whether or not
    // releasePart touched them.
    ASSERT_TRUE(completePart(part));
    releasePart(part);
    EXPECT_EQ(part.width, 0u);
    EXPECT_EQ(part.height, 0u);
    for (const PartStateImage& s : part.state) {
        EXPECT_TRUE(s.pixels.empty());
        EXPECT_EQ(s.tileMode, 0);
    }
}

} // namespace
} // namespace vorn
