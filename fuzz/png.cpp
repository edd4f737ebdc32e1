// Arbitrary bytes as a PNG: decodePng must fail cleanly or give a complete image, which is then
// cut into a part and drawn into a small frame buffer with rectangles taken from the input.
// libpng's error text goes to /dev/null.
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "quiet.h"
#include "skin/image.h"

namespace {

std::uint32_t readBig32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// Random bytes almost never carry valid chunk CRCs, which would stop libpng at the first chunk;
// rewriting them lets the fuzzer reach the decoder proper.
void fixChunkCrcs(std::vector<std::uint8_t>& png)
{
    std::size_t pos = 8;
    while (pos + 12 <= png.size()) {
        const std::uint32_t length = readBig32(&png[pos]);
        if (length > png.size() - pos - 12)
            break;
        const std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, &png[pos + 4], static_cast<uInt>(length + 4)));
        for (int i = 0; i < 4; ++i)
            png[pos + 8 + length + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
        pos += 12 + length;
    }
}

std::int32_t param(const std::uint8_t* data, std::size_t size, std::size_t index)
{
    if (size < 16)
        return static_cast<std::int32_t>(index * 3);
    return static_cast<std::int8_t>(data[size - 1 - index]);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    vorn::quietStandardError(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::uint8_t> png(data, data + size);
    if (size && (data[0] & 1))
        fixChunkCrcs(png); // keep the damaged-CRC paths reachable as well

    vorn::SkinImage image;
    if (!vorn::decodePng(image, png.data(), png.size())) {
        if (!image.pixels.empty() || image.width || image.height)
            std::abort();
        return 0;
    }
    if (image.pixels.size() != std::size_t(image.width) * image.height * vorn::kPixelBytes)
        std::abort();
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        const std::uint8_t a = image.pixels[i + 3];
        if (image.pixels[i] > a || image.pixels[i + 1] > a || image.pixels[i + 2] > a)
            std::abort();
    }

    vorn::SkinPart part;
    vorn::Edges edges{param(data, size, 0), param(data, size, 1), param(data, size, 2), param(data, size, 3)};
    const double factor = param(data, size, 4) / 32.0;
    if (!vorn::copyPartState(part, vorn::Active, static_cast<std::uint8_t>(param(data, size, 5) & 3), factor, edges,
                             image))
        return 0;
    if (!vorn::completePart(part))
        std::abort();

    std::vector<std::uint8_t> pixels(40 * 30 * vorn::kPixelBytes, 0);
    vorn::FrameBuffer fb{pixels.data(), 40, 30};
    vorn::DrawRect rect{param(data, size, 6), param(data, size, 7), std::uint32_t(param(data, size, 8)) & 0xFF,
                        std::uint32_t(param(data, size, 9)) & 0xFF};
    vorn::drawPart(fb, rect, part, vorn::Push, (param(data, size, 10) & 1) != 0);
    vorn::releasePart(part);
    return 0;
}
