// Case folding by ranges: each script's upper-case letters sit at a fixed distance from their
// lower-case partners, or alternate with them in pairs.

#include "core/casefold.h"

namespace vorn {

char32_t foldCase(char32_t c)
{
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + 0x20 : c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) // Latin-1 capitals, the multiplication sign excepted
        return c + 0x20;
    if (c >= 0x100 && c <= 0x17F) {
        // Latin Extended-A alternates capital and small; the dotted capital I (0x130) and the
        // dotless small i (0x131) are no pair, and 0x138 (kra) starts a run of pairs shifted by one.
        if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F)
            return c;
        if (c >= 0x139 && c <= 0x148)
            return (c & 1) ? c + 1 : c;
        if (c >= 0x179 && c <= 0x17E)
            return (c & 1) ? c + 1 : c;
        if (c == 0x178)
            return 0xFF; // Y with diaeresis
        return (c & 1) ? c : c + 1;
    }
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) // Greek capitals
        return c + 0x20;
    if (c >= 0x410 && c <= 0x42F) // Cyrillic capitals А to Я
        return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) // Cyrillic Ѐ to Џ
        return c + 0x50;
    if (c >= 0xFF21 && c <= 0xFF3A) // full-width Latin capitals
        return c + 0x20;
    return c;
}

} // namespace vorn
