#pragma once
// Sizes at the display's resolution. The options give sizes in pixels of a 96-DPI display (font
// sizes, the internal border, line spacing, the title font); a window on a display of another
// resolution draws them at that resolution, so that text keeps its size to the eye. A window that
// moves to a display of another resolution keeps its cell grid: the shell sees no resize.

#include <cstdint>

#include "window/geometry.h"

namespace vorn {

struct Options;

constexpr unsigned kBaseDpi = 96;

// pixels (at 96 DPI) at dpi, rounded to the nearest pixel, halves away from zero; the sign stays
// (a negative font size keeps its meaning). A dpi of 0 counts as 96.
int32_t scaleToDpi(int32_t pixels, unsigned dpi);

// pixels at dpi back to pixels at 96 DPI, rounded as scaleToDpi rounds; a dpi of 0 counts as 96.
int32_t scaleFromDpi(int32_t pixels, unsigned dpi);

// The whole factor the skin's pictures are drawn at for dpi: the nearest one, halves down, and
// never below 1 (1 up to 144 DPI, 2 from 145 to 240, ...).
unsigned skinFactorFor(unsigned dpi);

// The line spacing and internal border of font set index (the last set for an index beyond
// them) from the options, at dpi, into grid; the rest of grid stays.
void takeGridOptions(const Options& options, uint32_t index, unsigned dpi, GridGeometry& grid);

// The outer rectangle of a window whose display changed resolution: from is the grid (cells,
// border and frame) it had, width x height its outer size then; to is its grid at the new
// resolution; suggested is the system's rectangle for it there. The window keeps its columns and
// rows and the suggested top-left corner.
ScreenArea rectForDpiChange(const GridGeometry& from, int32_t width, int32_t height, const GridGeometry& to,
                            const ScreenArea& suggested);

} // namespace vorn
