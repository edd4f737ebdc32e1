/*
 * Converts pixel sizes between 96 DPI and a display's resolution, and applies this to a grid's
 * spacing and borders. Both scaling functions share rescale, which multiplies in 64 bits and
 * saturates the result. rectForDpiChange does no scaling itself: it needs two grids already
 * measured at their own resolutions.
 */
#include "window/dpi.h"

#include <algorithm>

#include "config/options.h"
#include "window/saturate.h"

namespace vorn {

namespace {

// pixels * to / from, rounded to the nearest, halves away from zero, within the 32 bits.
int32_t rescale(int32_t pixels, unsigned to, unsigned from)
{
    const int64_t scaled = int64_t(pixels) * to;
    const int64_t half = from / 2;
    // Integer division truncates toward zero, so a negative value is rounded by its magnitude: -3
    // at 144 DPI is -432, (432 + 48) / 96 = 5, hence -5.
    const int64_t rounded = scaled >= 0 ? (scaled + half) / from : -((-scaled + half) / from);
    return saturateInt32(rounded);
}

} // namespace

int32_t scaleToDpi(int32_t pixels, unsigned dpi) { return rescale(pixels, dpi == 0 ? kBaseDpi : dpi, kBaseDpi); }

int32_t scaleFromDpi(int32_t pixels, unsigned dpi) { return rescale(pixels, kBaseDpi, dpi == 0 ? kBaseDpi : dpi); }

unsigned skinFactorFor(unsigned dpi)
{
    // Adding 47 instead of 48 sends the halfway case down: 144 gives 191 / 96 = 1, 145 gives 192 /
    // 96 = 2.
    const unsigned factor = (dpi + kBaseDpi / 2 - 1) / kBaseDpi;
    return factor < 1 ? 1 : factor;
}

void takeGridOptions(const Options& o, uint32_t index, unsigned dpi, GridGeometry& grid)
{
    const size_t i = std::min<size_t>(index, kFontSetCount - 1);
    grid.lineSpace = scaleToDpi(o.lineSpace[i], dpi);
    grid.borderLeft = scaleToDpi(o.internalBorder[i].left, dpi);
    grid.borderTop = scaleToDpi(o.internalBorder[i].top, dpi);
    grid.borderRight = scaleToDpi(o.internalBorder[i].right, dpi);
    grid.borderBottom = scaleToDpi(o.internalBorder[i].bottom, dpi);
}

ScreenArea rectForDpiChange(const GridGeometry& from, int32_t width, int32_t height, const GridGeometry& to,
                            const ScreenArea& suggested)
{
    unsigned columns = static_cast<unsigned>(std::max(width, 0));
    unsigned rows = static_cast<unsigned>(std::max(height, 0));
    // Converted in place: pixels go in and whole cells come out.
    windowSizeToCells(from, columns, rows);
    int w = static_cast<int>(std::min<unsigned>(columns, INT32_MAX));
    int h = static_cast<int>(std::min<unsigned>(rows, INT32_MAX));
    cellsToWindowSize(to, w, h);
    ScreenArea r;
    r.left = suggested.left;
    r.top = suggested.top;
    r.right = saturateInt32(int64_t(suggested.left) + w);
    r.bottom = saturateInt32(int64_t(suggested.top) + h);
    return r;
}

} // namespace vorn
