#include "frame/window_background.h"

namespace vorn {

BackgroundFill backgroundFill(bool hasBitmap, int32_t width, int32_t height)
{
    // Tiling steps by the bitmap's size: a zero or negative one would never leave the loop.
    if (!hasBitmap || width <= 0 || height <= 0)
        return BackgroundFill::solid;
    if (width <= 8 && height <= 8)
        return BackgroundFill::pattern;
    return BackgroundFill::tiles;
}

} // namespace vorn
