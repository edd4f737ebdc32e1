/*
 * Adjusts a window's position and size in place. Sums and differences are taken in 64 bits and
 * saturated on the way back, so extreme coordinates do not wrap.
 */
#include "window/snap.h"

#include <algorithm>

#include "window/saturate.h"

namespace vorn {

void keepFarEdges(int32_t& x, int32_t& y, int32_t cx, int32_t cy, int32_t width, int32_t height, int32_t posX,
                  int32_t posY)
{
    // A request for x 100 and width 300 has its right edge at 400; snapped to width 296, x becomes
    // 104.
    if (x != posX)
        x = saturateInt32(static_cast<int64_t>(x) + cx - width);
    if (y != posY)
        y = saturateInt32(static_cast<int64_t>(y) + cy - height);
}

void fitToWorkArea(int32_t& width, int32_t& height, const ScreenArea& work)
{
    width = saturateInt32(std::min<int64_t>(width, static_cast<int64_t>(work.right) - work.left));
    height = saturateInt32(std::min<int64_t>(height, static_cast<int64_t>(work.bottom) - work.top));
}

// A window wider than the work area ends up left of it: width 1200 on 0..1000 gives x -200 at
// most, so the size should be fitted first.
void keepInsideWorkArea(int32_t& x, int32_t& y, int32_t width, int32_t height, const ScreenArea& work)
{
    x = saturateInt32(std::min<int64_t>(x, static_cast<int64_t>(work.right) - width));
    y = saturateInt32(std::min<int64_t>(y, static_cast<int64_t>(work.bottom) - height));
}

void placeRequestedMove(int32_t& x, int32_t& y, int32_t width, int32_t height, const ScreenArea& work)
{
    int64_t nx = static_cast<int64_t>(work.left) + x;
    int64_t ny = static_cast<int64_t>(work.top) + y;
    const int64_t maxX = static_cast<int64_t>(work.right) - width;
    const int64_t maxY = static_cast<int64_t>(work.bottom) - height;
    if (nx > maxX)
        nx = std::max<int64_t>(work.left, maxX);
    // The max matters for a window taller than the work area, where maxY lies above its top.
    if (ny > maxY)
        ny = std::max<int64_t>(work.top, maxY);
    x = saturateInt32(nx);
    y = saturateInt32(ny);
}

} // namespace vorn
