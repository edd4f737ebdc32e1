#include "window/dpi.h"

namespace vorn {

int32_t scaleToDpi(int32_t pixels, unsigned dpi)
{
    if (dpi == 0)
        dpi = kBaseDpi;
    const int64_t scaled = int64_t(pixels) * dpi;
    const int64_t half = kBaseDpi / 2;
    const int64_t rounded = scaled >= 0 ? (scaled + half) / kBaseDpi : -((-scaled + half) / kBaseDpi);
    if (rounded > INT32_MAX)
        return INT32_MAX;
    if (rounded < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(rounded);
}

unsigned skinFactorFor(unsigned dpi)
{
    const unsigned factor = (dpi + kBaseDpi / 2 - 1) / kBaseDpi;
    return factor < 1 ? 1 : factor;
}

} // namespace vorn
