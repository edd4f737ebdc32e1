// Without GDI no font can be made: the set keeps null handles and whatever metrics it was given,
// which is what window geometry tests need.
#include "gdi/fontset.h"

namespace vorn {

FontSet::FontSet() = default;

FontSet::~FontSet() = default;

bool makeFontSet(FontSet& fontSet, const char* faceName, int32_t size)
{
    fontSet.logFont = describeFont(faceName, size, false, false);
    return false;
}

void measureFontSet(FontSet&) {}

} // namespace vorn
