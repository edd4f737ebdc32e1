#include <algorithm>
#include <cstring>
#include <vector>

#include "skin/image.h"

namespace vorn {

namespace {

// Shortens a span that starts left of 0 so that it starts at 0; false when nothing is left.
bool fitStart(std::int32_t& pos, std::uint32_t& len)
{
    if (pos >= 0)
        return true;
    const std::uint32_t cut = 0u - static_cast<std::uint32_t>(pos);
    if (cut >= len)
        return false;
    len -= cut;
    pos = 0;
    return true;
}

// Source index for each of the first count of length target positions: tiled from the part's
// first column (or row), or stretched by nearest neighbour. Entries are scaled by unit so the
// loops below only add.
void buildMap(std::vector<std::size_t>& map, std::uint32_t count, std::uint32_t length, std::uint32_t partSize,
              bool repeat, std::size_t unit)
{
    map.resize(count);
    const double step = static_cast<double>(partSize) / length;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t s = repeat ? i % partSize : static_cast<std::uint32_t>(step * i);
        if (s >= partSize)
            s = partSize - 1;
        map[i] = s * unit;
    }
}

} // namespace

void drawPart(FrameBuffer& frameBuffer, DrawRect& rect, const SkinPart& part, PartState state, bool behind,
              RowClip clip)
{
    if (!fitStart(rect.x, rect.w) || !fitStart(rect.y, rect.h))
        return;
    if (rect.w == 0 || rect.h == 0)
        return;
    if (state < Active || state > Push || part.width == 0 || part.height == 0)
        return;
    const PartStateImage& image = part.state[state];
    if (image.pixels.size() < static_cast<std::size_t>(part.width) * part.height * kPixelBytes)
        return;
    if (!frameBuffer.pixels)
        return;

    // Whatever sticks out at the right or bottom is cut off; the part keeps its fit to the
    // whole rectangle.
    const std::uint32_t x = static_cast<std::uint32_t>(rect.x);
    const std::uint32_t y = static_cast<std::uint32_t>(rect.y);
    if (x >= frameBuffer.width || y >= frameBuffer.height)
        return;
    const std::uint32_t cols = std::min(rect.w, frameBuffer.width - x);
    const std::uint32_t rows = std::min(rect.h, frameBuffer.height - y);

    std::vector<std::size_t> colMap;
    std::vector<std::size_t> rowMap;
    buildMap(colMap, cols, rect.w, part.width, image.tileMode & RepeatX, kPixelBytes);
    buildMap(rowMap, rows, rect.h, part.height, image.tileMode & RepeatY,
             static_cast<std::size_t>(part.width) * kPixelBytes);

    // The rows of the rectangle that lie in the clip.
    const std::uint32_t first = clip.top > y ? clip.top - y : 0;
    const std::uint32_t end = clip.bottom > y ? std::min(rows, clip.bottom - y) : 0;
    if (first >= end)
        return;

    const std::size_t stride = static_cast<std::size_t>(frameBuffer.width) * kPixelBytes;
    std::uint8_t* line = frameBuffer.pixels + (y + first) * stride + static_cast<std::size_t>(x) * kPixelBytes;
    for (std::uint32_t j = first; j < end; ++j, line += stride) {
        const std::uint8_t* src = image.pixels.data() + rowMap[j];
        std::uint8_t* d = line;
        if (behind) {
            for (std::uint32_t i = 0; i < cols; ++i, d += kPixelBytes) {
                std::uint8_t px[kPixelBytes];
                std::memcpy(px, src + colMap[i], kPixelBytes);
                if (d[3] == 0) {
                    px[0] = d[0];
                    px[1] = d[1];
                    px[2] = d[2];
                    px[3] = 255;
                }
                std::memcpy(d, px, kPixelBytes);
            }
        } else {
            for (std::uint32_t i = 0; i < cols; ++i, d += kPixelBytes)
                std::memcpy(d, src + colMap[i], kPixelBytes);
        }
    }
}

} // namespace vorn
