#pragma once
// Sizes at the display's resolution. The options give sizes in pixels of a 96-DPI display (font
// sizes, the internal border, line spacing, the title font); a window on a display of another
// resolution draws them at that resolution, so that text keeps its size to the eye.

#include <cstdint>

namespace vorn {

constexpr unsigned kBaseDpi = 96;

// pixels (at 96 DPI) at dpi, rounded to the nearest pixel, halves away from zero; the sign stays
// (a negative font size keeps its meaning). A dpi of 0 counts as 96.
int32_t scaleToDpi(int32_t pixels, unsigned dpi);

// The whole factor the skin's pictures are drawn at for dpi: the nearest one, halves down, and
// never below 1 (1 up to 144 DPI, 2 from 145 to 240, ...).
unsigned skinFactorFor(unsigned dpi);

} // namespace vorn
