#include <gtest/gtest.h>

#include <cstring>

#include "skin/skin.h"

namespace vorn {
namespace {

const Skin& builtinSkin()
{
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
    std::memcpy(&v, part.state[s].pixels.data() + (std::size_t(y) * part.width + x) * kPixelBytes, sizeof v);
    return v;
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
    ASSERT_TRUE(scaleSkin(builtinSkin(), 2, out));
    EXPECT_FALSE(scaleSkin(builtinSkin(), 0, out));
    EXPECT_FALSE(isSkinComplete(out)); // emptied, not half made

    Skin incomplete = builtinSkin();
    releasePart(incomplete[PartId::Close]);
    EXPECT_FALSE(scaleSkin(incomplete, 2, out));

    // A part that would grow beyond the largest image: 1024 x 1024 pixels at 5 is 26 M pixels.
    Skin large = builtinSkin();
    SkinPart& part = large[PartId::Background];
    part.width = part.height = 1024;
    for (PartStateImage& s : part.state)
        s.pixels.assign(std::size_t(1024) * 1024 * kPixelBytes, 0xFF);
    EXPECT_TRUE(scaleSkin(large, 3, out));
    EXPECT_FALSE(scaleSkin(large, 5, out));
    EXPECT_EQ(out[PartId::Background].width, 0u);
}

} // namespace
} // namespace vorn
