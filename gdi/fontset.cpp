#include "gdi/fontset.h"

#include <cstdint>
#include <cstring>

namespace vorn {

LogFont describeFont(const char* faceName, int32_t size, bool bold, bool underline, bool italic)
{
    LogFont font;
    // Negated, a height asks for that character height rather than that cell height. Widened first:
    // the most negative int32 has no positive counterpart.
    int64_t height = -static_cast<int64_t>(size);
    if (height > INT32_MAX)
        height = INT32_MAX;
    font.lfHeight = static_cast<int32_t>(height);
    font.lfWeight = bold ? kFontWeightBold : kFontWeightNormal;
    font.lfUnderline = underline ? 1 : 0;
    font.lfItalic = italic ? 1 : 0;
    font.lfPitchAndFamily = kFontFixedPitch;
    font.lfCharSet = kFontDefaultCharset; // the precisions and the quality default to 0
    if (faceName) {
        size_t n = strnlen(faceName, sizeof font.lfFaceName - 1);
        std::memcpy(font.lfFaceName, faceName, n);
        font.lfFaceName[n] = '\0';
    }
    return font;
}

uint32_t averageCellWidth(const int32_t (&widths)[52])
{
    int64_t sum = 0;
    for (int32_t w : widths)
        sum += w > 0 ? w : 0;
    return static_cast<uint32_t>(sum / 52);
}

} // namespace vorn
