#pragma once
// How the standard-frame window lays its background: a solid colour, the background bitmap as a
// pattern brush, or the bitmap tiled over the client area.

#include <cstdint>

namespace vorn {

enum class BackgroundFill : uint8_t { solid, pattern, tiles };

// Bitmaps of at most 8 x 8 pixels make a pattern brush (aligned to the client area); larger ones
// are tiled. A bitmap without a positive size cannot be laid and counts as none.
BackgroundFill backgroundFill(bool hasBitmap, int32_t width, int32_t height);

} // namespace vorn
