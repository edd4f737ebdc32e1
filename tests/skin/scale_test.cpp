/*
 * Checks scaleSkin and scaleSkinUpTo against one skin that builtinSkin loads on first use and
 * shares read-only. Expectations are derived from that skin: pixelAt compares scaled pixels with
 * their sources, and largestPart yields the limits at which a factor just fits or just fails.
 * Tests that need an incomplete skin damage a copy.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "skin/skin.h"

namespace vorn {
namespace {

const Skin& builtinSkin()
{
    // The static is initialised once, on the first call, and the object is never deleted, so
    // references to it stay valid until the program ends.
    static Skin* skin = [] {
        auto* s = new Skin;
        loadSkin(*s, nullptr);
        return s;
    }();
    return *skin;
}

std::uint32_t pixelAt(const SkinPart& part, PartState s, std::uint32_t x, std::uint32_t y)
{
    std::uint32_t v;
    // memcpy avoids reading a 32-bit value through a byte pointer that may not be aligned for it.
    std::memcpy(&v, part.state[s].pixels.data() + (std::size_t(y) * part.width + x) * kPixelBytes, sizeof v);
    return v;
}

// The pixels of the skin's largest part.
std::uint64_t largestPart(const Skin& skin)
{
    std::uint64_t most = 0;
    for (const SkinPart& part : skin.parts)
        most = std::max<std::uint64_t>(most, std::uint64_t(part.width) * part.height);
    return most;
}

TEST(ScaleSkin, EveryPixelBecomesABlockOfTheFactor)
{
    ASSERT_TRUE(isSkinComplete(builtinSkin()));
    for (unsigned factor : {1u, 2u, 3u}) {
        Skin scaled;
        ASSERT_TRUE(scaleSkin(builtinSkin(), factor, scaled)) << factor;
        ASSERT_TRUE(isSkinComplete(scaled));
        for (int p = 0; p < kPartCount; ++p) {
            const SkinPart& from = builtinSkin().parts[p];
            const SkinPart& to = scaled.parts[p];
            // Sizes are asserted before the pixel loops because pixelAt computes offsets from the
            // width without a bounds check. At factor 3, pixel (7, 4) must equal source pixel (2,
            // 1).
            ASSERT_EQ(to.width, from.width * factor) << kPartNames[p];
            ASSERT_EQ(to.height, from.height * factor) << kPartNames[p];
            for (int s = 0; s < kPartStateCount; ++s) {
                EXPECT_EQ(to.state[s].tileMode, from.state[s].tileMode) << kPartNames[p];
                for (std::uint32_t y = 0; y < to.height; ++y)
                    for (std::uint32_t x = 0; x < to.width; ++x)
                        ASSERT_EQ(pixelAt(to, PartState(s), x, y), pixelAt(from, PartState(s), x / factor, y / factor))
                            << kPartNames[p] << " state " << s << " at " << x << "," << y << " x" << factor;
            }
        }
    }
}

TEST(ScaleSkin, RefusesWhatItCannotScale)
{
    Skin out;
    // Fills out first, so that the failing call below can be seen to empty it.
    ASSERT_TRUE(scaleSkin(builtinSkin(), 2, out));
    EXPECT_FALSE(scaleSkin(builtinSkin(), 0, out));
    EXPECT_FALSE(isSkinComplete(out)); // emptied, not half made

    Skin incomplete = builtinSkin();
    releasePart(incomplete[PartId::Close]);
    EXPECT_FALSE(scaleSkin(incomplete, 2, out));

    // A part that would grow beyond the largest image: the limit counts each part's pixels.
    const std::uint64_t largest = largestPart(builtinSkin());
    // Factor 3 multiplies a part's pixel count by 9, so this limit is just enough and one pixel
    // less is refused.
    EXPECT_TRUE(scaleSkin(builtinSkin(), 3, out, largest * 9));
    EXPECT_FALSE(scaleSkin(builtinSkin(), 3, out, largest * 9 - 1));
    EXPECT_EQ(out[PartId::Background].width, 0u);
    EXPECT_FALSE(isSkinComplete(out));
}

TEST(ScaleSkinUpTo, TheLargestFactorThePartsAllow)
{
    const std::uint64_t largest = largestPart(builtinSkin());
    // Factor 4 needs 16 times the largest part, so a limit of 9 times falls back to 3; one below 9
    // times falls to 2, and one below 4 times to 1. A wanted factor of 0 also reports 1.
    const struct {
        unsigned wanted;
        std::uint64_t limit;
        unsigned made;
    } cases[] = {
        {2, kMaxImagePixels, 2}, {3, kMaxImagePixels, 3}, {4, largest * 9, 3},     {3, largest * 9 - 1, 2},
        {2, largest * 4 - 1, 1}, {1, kMaxImagePixels, 1}, {0, kMaxImagePixels, 1},
    };
    for (const auto& c : cases) {
        Skin out;
        EXPECT_EQ(scaleSkinUpTo(builtinSkin(), c.wanted, out, c.limit), c.made) << c.wanted;
        // A result of 1 leaves out empty rather than holding a plain copy, so the unscaled skin
        // has to be used then.
        EXPECT_EQ(out[PartId::Menu].width, c.made > 1 ? builtinSkin()[PartId::Menu].width * c.made : 0u) << c.wanted;
    }
    Skin incomplete = builtinSkin();
    releasePart(incomplete[PartId::Close]);
    Skin out;
    EXPECT_EQ(scaleSkinUpTo(incomplete, 2, out), 1u);
}

} // namespace
} // namespace vorn
