#pragma once
// Click counting of the left button: quick presses close to each other make a double and then a
// triple click, and the click count is also the unit of the selection (characters, words, lines).

#include <cstdint>

namespace vorn {

// The system's double-click limits: the longest time between two presses in milliseconds and the
// farthest horizontal and vertical distance between them in pixels.
struct ClickLimits {
    uint32_t time = 500;
    int32_t dx = 4;
    int32_t dy = 4;
};

// The click count (0 single, 1 double, 2 triple) of a press at (x, y) at time now, after a
// press at (lastX, lastY) at lastTime that had the count previous. The time difference is taken
// modulo 2^32, so that a tick counter that wrapped around still counts.
int8_t nextClickCount(int8_t previous, uint32_t now, uint32_t lastTime, int32_t x, int32_t y, int32_t lastX,
                      int32_t lastY, const ClickLimits& limits);

} // namespace vorn
