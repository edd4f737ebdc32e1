/*
 * Converts between pixels and grid cells, and places a window on the work area. Window sizes
 * include frame insets and borders, while client points count only the borders. Vertical
 * conversions take their pitch from rowHeight, so line spacing enters them all alike.
 */
#include "window/geometry.h"

#include <algorithm>
#include <limits>

#include "window/saturate.h"

namespace vorn {

namespace {

unsigned cellsIn(unsigned size, int64_t extra, uint32_t pitch)
{
    if (pitch == 0)
        return 0;
    const int64_t inner = static_cast<int64_t>(size) - extra;
    // A partial cell at the edge is dropped, and a size that the extras use up holds no cells.
    return inner <= 0 ? 0u : static_cast<unsigned>(inner / pitch);
}

// Truncating division that tolerates a zero pitch (a font set that measured nothing).
int cellOf(int64_t offset, uint32_t pitch)
{
    // Truncation puts points just before the grid in cell 0: with a pitch of 8, offset -5 gives 0
    // and -8 gives -1.
    return pitch == 0 ? 0 : saturateInt32(offset / static_cast<int64_t>(pitch));
}

} // namespace

uint32_t rowHeight(const GridGeometry& grid)
{
    const int64_t h = static_cast<int64_t>(grid.cellHeight) + grid.lineSpace;
    // A negative lineSpace can outweigh the cell height; the resulting 0 is a pitch the divisions
    // above tolerate.
    return h <= 0 ? 0u : static_cast<uint32_t>(std::min<int64_t>(h, std::numeric_limits<uint32_t>::max()));
}

static int64_t horizontalExtra(const GridGeometry& grid)
{
    // Subtracting a negative left inset widens the window: insets -8 and 8 with borders of 2 add
    // 20.
    return static_cast<int64_t>(grid.insetRight) - grid.insetLeft + grid.borderLeft + grid.borderRight;
}

static int64_t verticalExtra(const GridGeometry& grid)
{
    return static_cast<int64_t>(grid.insetBottom) - grid.insetTop + grid.borderTop + grid.borderBottom;
}

void cellsToWindowSize(const GridGeometry& grid, int& widthOrColumns, int& heightOrRows)
{
    widthOrColumns = saturateInt32(static_cast<int64_t>(widthOrColumns) * grid.cellWidth + horizontalExtra(grid));
    heightOrRows = saturateInt32(static_cast<int64_t>(heightOrRows) * rowHeight(grid) + verticalExtra(grid));
}

void windowSizeToCells(const GridGeometry& grid, unsigned& width, unsigned& height)
{
    width = cellsIn(width, horizontalExtra(grid), grid.cellWidth);
    height = cellsIn(height, verticalExtra(grid), rowHeight(grid));
}

void clientToCell(const GridGeometry& grid, int& x, int& y)
{
    x = cellOf(static_cast<int64_t>(x) - grid.borderLeft, grid.cellWidth);
    y = cellOf(static_cast<int64_t>(y) - grid.borderTop, rowHeight(grid));
}

void cellToClient(const GridGeometry& grid, int& x, int& y)
{
    x = saturateInt32(static_cast<int64_t>(x) * grid.cellWidth + grid.borderLeft);
    y = saturateInt32(static_cast<int64_t>(y) * rowHeight(grid) + grid.borderTop);
}

int32_t placeOnWorkArea(int32_t offset, int32_t workStart, int32_t workEnd, int32_t windowSize)
{
    if (offset == kNotGiven)
        return offset;
    // A negative offset counts from the far edge, -1 touching it: workEnd 1080 and size 400 give
    // 1080 - 1 - 400 + 1 = 680.
    const int64_t placed = offset >= 0 ? static_cast<int64_t>(workStart) + offset
                                       : static_cast<int64_t>(workEnd) + offset - windowSize + 1;
    if (placed < workStart)
        return workStart;
    return saturateInt32(std::min<int64_t>(placed, static_cast<int64_t>(workEnd) - 5));
}

} // namespace vorn
