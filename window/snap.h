#pragma once
// The arithmetic of a window's outer rectangle when it is resized or moved: keeping the far edges
// of a window whose size is snapped to the cell grid, fitting a size to the work area, and placing
// a window that the shell asks to move. Free of any window system.

#include <cstdint>

#include "window/geometry.h"

namespace vorn {

// A position change asks for (x, y) and the size (cx, cy), which is snapped to (width, height);
// (posX, posY) is where the window is now. When the left or top edge moved, the window keeps its
// right or bottom edge where the request put it, so x or y moves by the size's difference.
void keepFarEdges(int32_t& x, int32_t& y, int32_t cx, int32_t cy, int32_t width, int32_t height, int32_t posX,
                  int32_t posY);

// A size limited to the work area's width and height.
void fitToWorkArea(int32_t& width, int32_t& height, const ScreenArea& work);

// The top-left corner (in place) pulled back so that a window of width x height does not reach
// past the work area's right or bottom edge; a position left of or above it stays.
void keepInsideWorkArea(int32_t& x, int32_t& y, int32_t width, int32_t height, const ScreenArea& work);

// The screen position of a move the shell asks for, (x, y) relative to the work area: a window
// that would reach past the right or bottom edge is pulled back to it, but never left of or above
// the work area's origin; a position left of or above the work area is not corrected.
void placeRequestedMove(int32_t& x, int32_t& y, int32_t width, int32_t height, const ScreenArea& work);

} // namespace vorn
