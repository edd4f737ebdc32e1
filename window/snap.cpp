#include "window/snap.h"

#include <algorithm>
#include <limits>

namespace vorn {

namespace {

int32_t toInt32(int64_t v)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace

void keepFarEdges(int32_t& x, int32_t& y, int32_t cx, int32_t cy, int32_t width, int32_t height, int32_t posX,
                  int32_t posY)
{
    if (x != posX)
        x = toInt32(static_cast<int64_t>(x) + cx - width);
    if (y != posY)
        y = toInt32(static_cast<int64_t>(y) + cy - height);
}

void fitToWorkArea(int32_t& width, int32_t& height, const ScreenArea& work)
{
    width = toInt32(std::min<int64_t>(width, static_cast<int64_t>(work.right) - work.left));
    height = toInt32(std::min<int64_t>(height, static_cast<int64_t>(work.bottom) - work.top));
}

void keepInsideWorkArea(int32_t& x, int32_t& y, int32_t width, int32_t height, const ScreenArea& work)
{
    x = toInt32(std::min<int64_t>(x, static_cast<int64_t>(work.right) - width));
    y = toInt32(std::min<int64_t>(y, static_cast<int64_t>(work.bottom) - height));
}

void placeRequestedMove(int32_t& x, int32_t& y, int32_t width, int32_t height, const ScreenArea& work)
{
    int64_t nx = static_cast<int64_t>(work.left) + x;
    int64_t ny = static_cast<int64_t>(work.top) + y;
    const int64_t maxX = static_cast<int64_t>(work.right) - width;
    const int64_t maxY = static_cast<int64_t>(work.bottom) - height;
    if (nx > maxX)
        nx = std::max<int64_t>(work.left, maxX);
    if (ny > maxY)
        ny = std::max<int64_t>(work.top, maxY);
    x = toInt32(nx);
    y = toInt32(ny);
}

} // namespace vorn
