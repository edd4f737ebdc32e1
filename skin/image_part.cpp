/*
 * Builds the states of a skin part from rectangles of a decoded image. The first successful copy
 * settles the part's width and height, and later copies are resampled to that size, so one part
 * can be cut from rectangles of different sizes. After the copies, completePart fills the states
 * still without pixels, and releasePart returns the part to its empty form, ready to take a new
 * size.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "skin/image.h"

namespace vorn {

namespace {

// The limit itself is allowed, since right and bottom edges are exclusive. Negative values leave
// first, so the cast compares true magnitudes.
std::int32_t clampEdge(std::int32_t v, std::uint32_t limit)
{
    if (v < 0)
        return 0;
    return static_cast<std::uint32_t>(v) > limit ? static_cast<std::int32_t>(limit) : v;
}

// right = left + size, saturated instead of overflowing.
std::int32_t addSize(std::int32_t left, std::uint32_t size)
{
    // The sum is formed in 64 bits, where an int32 plus a uint32 always fits.
    std::int64_t v = static_cast<std::int64_t>(left) + size;
    return v > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(v);
}

// A factor that is NaN, negative or huge must still give a byte.
std::uint8_t scaleByte(std::uint8_t b, double factor)
{
    double v = b * factor;
    // Written as a negation because NaN fails every comparison and so lands here too. Otherwise
    // fractions are cut off: 101 at 0.5 gives 50, and 200 at 1.5 is capped at 255.
    if (!(v > 0))
        return 0;
    if (v >= 255)
        return 255;
    return static_cast<std::uint8_t>(v);
}

} // namespace

bool copyPartState(SkinPart& part, PartState state, std::uint8_t tileMode, double factor, Edges& edges,
                   const SkinImage& image)
{
    if (image.pixels.empty() || state < Active || state > Push)
        return false;
    // A right edge not beyond the left one asks for the part's own width: left 10 with width 32
    // gives right 42. While the part has no width yet, the span stays empty and the copy fails
    // below.
    if (edges.right <= edges.left)
        edges.right = addSize(edges.left, part.width);
    if (edges.bottom <= edges.top)
        edges.bottom = addSize(edges.top, part.height);
    // Clamping comes after the defaults are filled in, so those are cut to the image as well.
    edges.left = clampEdge(edges.left, image.width);
    edges.right = clampEdge(edges.right, image.width);
    edges.top = clampEdge(edges.top, image.height);
    edges.bottom = clampEdge(edges.bottom, image.height);
    // After clamping the edges lie within the image, so these differences cannot overflow.
    if (part.width == 0 && edges.right > edges.left)
        part.width = static_cast<std::uint32_t>(edges.right - edges.left);
    if (part.height == 0 && edges.bottom > edges.top)
        part.height = static_cast<std::uint32_t>(edges.bottom - edges.top);
    if (part.width == 0 || part.height == 0 || edges.left >= edges.right || edges.top >= edges.bottom)
        return false;

    PartStateImage& target = part.state[state];
    // The old pixels go first, so a failed allocation leaves the state empty, which completePart
    // treats as undefined.
    std::vector<std::uint8_t>().swap(target.pixels);
    try {
        target.pixels.resize(static_cast<std::size_t>(part.width) * part.height * kPixelBytes);
    } catch (const std::bad_alloc&) {
        return false;
    }
    target.tileMode = tileMode;

    const std::uint32_t rectW = static_cast<std::uint32_t>(edges.right - edges.left);
    const std::uint32_t rectH = static_cast<std::uint32_t>(edges.bottom - edges.top);
    // Source pixels per target pixel. A 10 pixel wide rectangle in a part 4 wide gives 2.5, so
    // columns 0, 2, 5 and 7 are taken; the min below keeps rounding from stepping past the last
    // one.
    const double sx = static_cast<double>(rectW) / part.width;
    const double sy = static_cast<double>(rectH) / part.height;
    std::uint8_t* out = target.pixels.data();
    for (std::uint32_t j = 0; j < part.height; ++j) {
        const std::uint32_t row = edges.top + std::min(static_cast<std::uint32_t>(j * sy), rectH - 1);
        const std::uint8_t* src = image.pixels.data() + static_cast<std::size_t>(row) * image.width * kPixelBytes;
        for (std::uint32_t i = 0; i < part.width; ++i, out += kPixelBytes) {
            const std::uint32_t col = edges.left + std::min(static_cast<std::uint32_t>(i * sx), rectW - 1);
            std::memcpy(out, src + static_cast<std::size_t>(col) * kPixelBytes, kPixelBytes);
        }
    }
    // Alpha is scaled along with the colours, which keeps the pixels premultiplied: 100, 50, 20,
    // 200 at 0.5 becomes 50, 25, 10, 100.
    if (factor != 1.0) {
        for (std::uint8_t& b : target.pixels)
            b = scaleByte(b, factor);
    }
    return true;
}

bool completePart(SkinPart& part)
{
    if (part.width == 0 || part.height == 0)
        return false;
    // Points into part.state itself; the copying loop writes only to empty states, so the source
    // is never overwritten.
    const PartStateImage* source = nullptr;
    for (const PartStateImage& s : part.state) {
        if (!s.pixels.empty()) {
            source = &s;
            break;
        }
    }
    if (!source)
        return false;
    try {
        for (PartStateImage& s : part.state) {
            if (s.pixels.empty())
                s = *source;
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void releasePart(SkinPart& part)
{
    for (PartStateImage& s : part.state) {
        // Swapping with an empty vector gives the memory back, where clear() would keep the
        // capacity.
        std::vector<std::uint8_t>().swap(s.pixels);
        s.tileMode = 0;
    }
    part.width = 0;
    part.height = 0;
}

} // namespace vorn
