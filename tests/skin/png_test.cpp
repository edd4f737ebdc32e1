#include <gtest/gtest.h>

#include <string>

#include "skin/image.h"
#include "skin/support/png_bytes.h"

namespace vorn {
namespace {

using test::Bytes;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

struct Decoded {
    bool ok;
    SkinImage image;
    std::string messages;
};

Decoded decode(const Bytes& png)
{
    Decoded d;
    CaptureStderr();
    d.ok = decodePng(d.image, png.data(), png.size());
    d.messages = GetCapturedStderr();
    return d;
}

TEST(DecodePng, PremultipliesRgbaAndTruncates)
{
    // (200, 100, 50, 128): 50 * 128 / 255 = 25.09 -> 25; the second pixel is opaque, the third clear.
    Decoded d = decode(test::makeRgbaPng(3, 1, {200, 100, 50, 128, 10, 20, 30, 255, 90, 80, 70, 0}));
    ASSERT_TRUE(d.ok) << d.messages;
    EXPECT_EQ(d.messages, "");
    EXPECT_EQ(d.image.width, 3u);
    EXPECT_EQ(d.image.height, 1u);
    EXPECT_EQ(d.image.pixels, (Bytes{25, 50, 100, 128, 30, 20, 10, 255, 0, 0, 0, 0}));
}

TEST(DecodePng, RgbBecomesOpaqueBgra)
{
    Decoded d = decode(test::makePng(1, 2, 8, 2, {1, 2, 3, 250, 251, 252}));
    ASSERT_TRUE(d.ok) << d.messages;
    EXPECT_EQ(d.image.width, 1u);
    EXPECT_EQ(d.image.height, 2u);
    EXPECT_EQ(d.image.pixels, (Bytes{3, 2, 1, 255, 252, 251, 250, 255}));
}

TEST(DecodePng, InterlacedImageIsAccepted)
{
    // A 2 x 1 Adam7 image holds pixel (0, 0) in pass 1 and pixel (1, 0) in pass 6: two one-pixel
    // rows, which is exactly the data of a 1 x 2 non-interlaced image.
    const Bytes stacked = test::makeRgbaPng(1, 2, {200, 100, 50, 128, 1, 2, 3, 255});
    Bytes png(stacked.begin(), stacked.begin() + 8);
    const Bytes ihdr = test::pngChunk("IHDR", {0, 0, 0, 2, 0, 0, 0, 1, 8, 6, 0, 0, 1});
    png.insert(png.end(), ihdr.begin(), ihdr.end());
    png.insert(png.end(), stacked.begin() + 8 + 25, stacked.end());
    Decoded d = decode(png);
    ASSERT_TRUE(d.ok) << d.messages;
    EXPECT_EQ(d.image.width, 2u);
    EXPECT_EQ(d.image.height, 1u);
    EXPECT_EQ(d.image.pixels, (Bytes{25, 50, 100, 128, 3, 2, 1, 255}));
}

TEST(DecodePng, DecodingEmptiesThePreviousImage)
{
    SkinImage image;
    Bytes good = test::makeRgbaPng(1, 1, {1, 2, 3, 255});
    CaptureStderr();
    ASSERT_TRUE(decodePng(image, good.data(), good.size()));
    Bytes bad = {1, 2, 3};
    EXPECT_FALSE(decodePng(image, bad.data(), bad.size()));
    GetCapturedStderr();
    EXPECT_TRUE(image.pixels.empty());
    EXPECT_EQ(image.width, 0u);
    EXPECT_EQ(image.height, 0u);
}

struct RefusedKind {
    const char* name;
    int bitDepth;
    int colorType;
    Bytes row;
};

void PrintTo(const RefusedKind& k, std::ostream* os) { *os << k.name; }

class RefusedPng : public testing::TestWithParam<RefusedKind> {};

TEST_P(RefusedPng, IsInvalidFormat)
{
    const RefusedKind& k = GetParam();
    Bytes png = test::makePng(2, 1, k.bitDepth, k.colorType, k.row);
    if (k.colorType == 3) {
        // A palette image needs its PLTE chunk before the data to be a valid file.
        Bytes plte = test::pngChunk("PLTE", {0, 0, 0, 255, 255, 255});
        png.insert(png.begin() + 8 + 25, plte.begin(), plte.end());
    }
    Decoded d = decode(png);
    EXPECT_FALSE(d.ok);
    EXPECT_EQ(d.messages, "ERROR: invalid png format\n");
    EXPECT_TRUE(d.image.pixels.empty());
    EXPECT_EQ(d.image.width, 0u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RefusedPng,
                         testing::Values(RefusedKind{"Grey", 8, 0, {1, 2}},
                                         RefusedKind{"GreyAlpha", 8, 4, {1, 2, 3, 4}},
                                         RefusedKind{"Palette", 8, 3, {0, 1}},
                                         RefusedKind{"Rgb16", 16, 2, Bytes(12, 7)},
                                         RefusedKind{"Rgba16", 16, 6, Bytes(16, 7)}),
                         [](const testing::TestParamInfo<RefusedKind>& p) { return p.param.name; });

TEST(DecodePng, TruncatedAfterHeaderFailsWithLibpngMessage)
{
    Bytes png = test::makeRgbaPng(4, 4, Bytes(64, 200));
    png.resize(8 + 25); // signature and IHDR only: the reader then supplies zeros
    Decoded d = decode(png);
    EXPECT_FALSE(d.ok);
    EXPECT_TRUE(d.image.pixels.empty());
    // libpng's own text, printed as it comes: no "ERROR: " and no newline added.
    ASSERT_FALSE(d.messages.empty());
    EXPECT_EQ(d.messages.find("ERROR: "), std::string::npos) << d.messages;
    EXPECT_NE(d.messages.back(), '\n') << d.messages;
}

TEST(DecodePng, TruncatedInsideImageDataFails)
{
    Bytes png = test::makeRgbaPng(16, 16, Bytes(16 * 16 * 4, 99));
    png.resize(png.size() - 30);
    Decoded d = decode(png);
    EXPECT_FALSE(d.ok);
    EXPECT_FALSE(d.messages.empty());
    EXPECT_TRUE(d.image.pixels.empty());
}

TEST(DecodePng, ShortReadIsLibpngsReadError)
{
    // The reader refuses a request it cannot fill instead of making up zeros.
    const Bytes whole = test::makeRgbaPng(4, 4, Bytes(64, 200));
    struct Case {
        const char* name;
        Bytes png;
    } cases[] = {
        {"cutInsideHeader", Bytes(whole.begin(), whole.begin() + 8 + 20)},
        {"cutAfterHeader", Bytes(whole.begin(), whole.begin() + 8 + 25)},
        {"cutInsideImageData", Bytes(whole.begin(), whole.end() - 20)},
        {"shortSignature", Bytes{0x89, 'P', 'N', 'G'}},
    };
    for (const Case& c : cases) {
        Decoded d = decode(c.png);
        EXPECT_FALSE(d.ok) << c.name;
        EXPECT_EQ(d.messages, "Read Error") << c.name;
        EXPECT_TRUE(d.image.pixels.empty()) << c.name;
    }
}

TEST(DecodePng, ImageDataLongerThanTheFileFails)
{
    // A complete small image whose IDAT length field claims about 2 GB: the rest of the file is
    // taken as image data and the chunk runs past the end. Reading on into made-up bytes would
    // stall for many seconds before failing; the short read fails at once.
    Bytes png = test::makeRgbaPng(8, 8, Bytes(8 * 8 * 4, 77));
    const std::size_t idat = 8 + 25;
    ASSERT_EQ(std::string(png.begin() + idat + 4, png.begin() + idat + 8), "IDAT");
    png[idat] = 0x7F;
    png[idat + 1] = 0xFF;
    png[idat + 2] = 0xFF;
    png[idat + 3] = 0x00;
    Decoded d = decode(png);
    EXPECT_FALSE(d.ok);
    // libpng may warn about the length first; the failure is the read error.
    const std::string error = "Read Error";
    ASSERT_GE(d.messages.size(), error.size()) << d.messages;
    EXPECT_EQ(d.messages.substr(d.messages.size() - error.size()), error) << d.messages;
    EXPECT_TRUE(d.image.pixels.empty());
    EXPECT_EQ(d.image.width, 0u);
}

TEST(DecodePng, BadSignatureAndNoBytesFail)
{
    for (const Bytes& png : {Bytes{}, Bytes{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g', 0, 0, 0}}) {
        Decoded d = decode(png);
        EXPECT_FALSE(d.ok);
        EXPECT_FALSE(d.messages.empty());
    }
    SkinImage image;
    CaptureStderr();
    EXPECT_FALSE(decodePng(image, nullptr, 100));
    EXPECT_FALSE(GetCapturedStderr().empty());
}

TEST(DecodePng, CorruptChunkCrcFails)
{
    Bytes png = test::makeRgbaPng(2, 2, Bytes(16, 1));
    png[8 + 8 + 3] ^= 0x01; // a bit of the IHDR height, so its CRC no longer matches
    Decoded d = decode(png);
    EXPECT_FALSE(d.ok);
    EXPECT_FALSE(d.messages.empty());
}

TEST(DecodePng, RefusesHugeDimensionsBeforeAllocating)
{
    // A header claiming 60000 x 60000 RGBA pixels (14 GB) over a few bytes of data.
    Bytes png = test::makePng(60000, 60000, 8, 6, Bytes{});
    Decoded d = decode(png);
    EXPECT_FALSE(d.ok);
    EXPECT_EQ(d.messages, "ERROR: png image too large\n");
}

TEST(DecodePng, AcceptsTheLargestAllowedShape)
{
    // 4096 x 4096 is exactly the bound; one row more is refused.
    const std::uint32_t side = 4096;
    Bytes rows(static_cast<std::size_t>(side) * side * 3, 0);
    Decoded d = decode(test::makePng(side, side, 8, 2, rows));
    ASSERT_TRUE(d.ok) << d.messages;
    EXPECT_EQ(d.image.pixels.size(), static_cast<std::size_t>(side) * side * 4);
    rows.resize(rows.size() + side * 3, 0);
    Decoded over = decode(test::makePng(side, side + 1, 8, 2, rows));
    EXPECT_FALSE(over.ok);
    EXPECT_EQ(over.messages, "ERROR: png image too large\n");
}

} // namespace
} // namespace vorn
