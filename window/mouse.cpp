#include "window/mouse.h"

#include <cstdlib>

namespace vorn {

int8_t nextClickCount(int8_t previous, uint32_t now, uint32_t lastTime, int32_t x, int32_t y, int32_t lastX,
                      int32_t lastY, const ClickLimits& limits)
{
    const uint32_t elapsed = now - lastTime;
    const int64_t dx = std::llabs(static_cast<int64_t>(x) - lastX);
    const int64_t dy = std::llabs(static_cast<int64_t>(y) - lastY);
    if (elapsed > limits.time || dx > limits.dx || dy > limits.dy)
        return 0;
    // A fourth quick click starts over at a single click.
    return previous >= 2 || previous < 0 ? 0 : static_cast<int8_t>(previous + 1);
}

} // namespace vorn
