#pragma once
// The X11 colour names (tools/gen_colornames.py writes config/colornames.cpp from rgb.txt).

#include <cstddef>
#include <cstdint>

namespace vorn {

struct ColourName {
    uint32_t value; // COLORREF 0x00BBGGRR; black is 0x010000, never 0
    const char* name;
};

constexpr size_t kColourNameCount = 738;
// Sorted by name without regard to case, so a lookup can halve the table.
extern const ColourName colourNameTable[kColourNameCount];

} // namespace vorn
