/*
 * Enlarges a skin by repeating pixels a whole number of times, into a second skin that is filled
 * only after the sizes of the parts have been checked.
 */
#include <cstring>

#include "skin/skin.h"

namespace vorn {

namespace {

void scaleState(const SkinPart& part, const PartStateImage& from, unsigned factor, PartStateImage& to)
{
    const std::size_t width = std::size_t(part.width) * factor;
    to.tileMode = from.tileMode;
    // A 3 x 2 part at factor 2 becomes 6 x 4, so 24 pixels.
    to.pixels.resize(width * part.height * factor * kPixelBytes);
    std::uint8_t* out = to.pixels.data();
    for (std::uint32_t y = 0; y < part.height; ++y) {
        const std::uint8_t* row = from.pixels.data() + std::size_t(y) * part.width * kPixelBytes;
        std::uint8_t* first = out;
        for (std::uint32_t x = 0; x < part.width; ++x)
            for (unsigned i = 0; i < factor; ++i, out += kPixelBytes)
                std::memcpy(out, row + std::size_t(x) * kPixelBytes, kPixelBytes);
        // The other rows of the block repeat the first.
        for (unsigned i = 1; i < factor; ++i, out += width * kPixelBytes)
            std::memcpy(out, first, width * kPixelBytes);
    }
}

} // namespace

bool scaleSkin(const Skin& skin, unsigned factor, Skin& out, std::uint64_t maxPixels)
{
    // out is emptied before skin is looked at, so the two must be different objects.
    clearSkin(out);
    if (factor == 0 || !isSkinComplete(skin))
        return false;
    // The parts are measured before the first one is scaled, so a refusal leaves out empty rather
    // than partly filled.
    for (const SkinPart& part : skin.parts) {
        if (std::uint64_t(part.width) * factor * part.height * factor > maxPixels)
            return false;
    }
    for (std::size_t p = 0; p < skin.parts.size(); ++p) {
        const SkinPart& from = skin.parts[p];
        SkinPart& to = out.parts[p];
        to.width = from.width * factor;
        to.height = from.height * factor;
        for (int s = 0; s < kPartStateCount; ++s)
            scaleState(from, from.state[s], factor, to.state[s]);
    }
    return true;
}

unsigned scaleSkinUpTo(const Skin& skin, unsigned factor, Skin& out, std::uint64_t maxPixels)
{
    // With a 100 x 100 part and maxPixels 50000, factor 3 needs 90000 and is refused, while 2
    // needs 40000 and fits. A factor of 0 or 1 skips the loop.
    for (; factor > 1; --factor)
        if (scaleSkin(skin, factor, out, maxPixels))
            return factor;
    clearSkin(out);
    return 1;
}

} // namespace vorn
