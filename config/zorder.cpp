/*
 * Maps z-order words to the kZorder values and back, where parsing looks only at the first letter,
 * so "Topmost" gives kZorderTop and is shown again as "top".
 */
#include "config/values.h"

namespace vorn {

bool parseZorder(std::string_view text, uint8_t& field)
{
    if (text.empty())
        return false;
    switch (text[0]) {
    case 't':
    case 'T':
        field = kZorderTop;
        return true;
    case 'b':
    case 'B':
        field = kZorderBottom;
        return true;
    case 'n':
    case 'N':
        field = kZorderNormal;
        return true;
    default:
        return false;
    }
}

std::string formatZorder(uint8_t field)
{
    switch (field) {
    case kZorderTop:
        return "top";
    case kZorderBottom:
        return "bottom";
    // Any other value is shown as normal.
    default:
        return "normal";
    }
}

} // namespace vorn
