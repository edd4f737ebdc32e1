#pragma once
// The arithmetic of a terminal window's cell grid: cells to outer window size and back, client
// points to cells, and the placement of a window given by a geometry offset on the work area.
// Free of any window system, so that the edge cases can be checked on their own.

#include <cstdint>

#include "config/values.h"

namespace vorn {

// A screen rectangle, right and bottom exclusive (the Win32 RECT of the work area).
struct ScreenArea {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

// What one window knows of its frame and grid. The insets are those of the frame around the
// client area: left and top zero or negative, right and bottom zero or positive.
struct GridGeometry {
    uint32_t cellWidth = 0;
    uint32_t cellHeight = 0;
    int32_t lineSpace = 0;
    int32_t borderLeft = 1;
    int32_t borderTop = 1;
    int32_t borderRight = 1;
    int32_t borderBottom = 1;
    int32_t insetLeft = 0;
    int32_t insetTop = 0;
    int32_t insetRight = 0;
    int32_t insetBottom = 0;
};

// Cell height plus line spacing; never negative.
uint32_t rowHeight(const GridGeometry& grid);

// Columns and rows (in place) to the outer window size.
void cellsToWindowSize(const GridGeometry& grid, int& widthOrColumns, int& heightOrRows);
// Outer window size (in place) to whole columns and rows; a size below frame plus borders is 0.
void windowSizeToCells(const GridGeometry& grid, unsigned& width, unsigned& height);
// Client point (in place) to column and row, truncating toward zero.
void clientToCell(const GridGeometry& grid, int& x, int& y);
// Column and row (in place) to the client point of the cell's top-left corner.
void cellToClient(const GridGeometry& grid, int& x, int& y);

// One coordinate of a geometry offset placed on the work area [workStart, workEnd): a
// non-negative offset counts from workStart, a negative one (-n - 1) puts the far edge n pixels
// in from workEnd. The result never lies before workStart and leaves at least 5 pixels of the
// window inside workEnd. kNotGiven (a coordinate the system chooses) passes through.
int32_t placeOnWorkArea(int32_t offset, int32_t workStart, int32_t workEnd, int32_t windowSize);

} // namespace vorn
