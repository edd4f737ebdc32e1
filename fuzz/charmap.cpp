// Arbitrary bytes as a font's 'cmap' table: loading and looking up never read outside the bytes
// (the sanitizers of the fuzzing build watch that), a glyph is 16-bit, and a map that found no
// subtable has no glyph at all. The code points looked up are the table's own first words, so
// that mutations reach the segments and groups, plus a fixed set across the planes.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "gdi/charmap.h"

using namespace vorn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    vorn::CharMap map;
    const bool loaded = map.load(std::vector<uint8_t>(data, data + size));
    std::vector<char32_t> probes = {0, 'A', 0x301, 0xFFFF, 0x10000, 0x1F600, 0x20BB7, 0x10FFFF, 0x110000, 0xFFFFFFFF};
    for (size_t i = 0; i + 4 <= size && probes.size() < 64; i += 4)
        probes.push_back(char32_t(data[i]) << 24 | char32_t(data[i + 1]) << 16 | char32_t(data[i + 2]) << 8
                         | data[i + 3]);
    for (size_t i = 0; i + 2 <= size && probes.size() < 128; i += 2)
        probes.push_back(char32_t(data[i]) << 8 | data[i + 1]);
    for (char32_t cp : probes) {
        const uint32_t glyph = map.glyphIndex(cp);
        if (glyph > 0xFFFF || (!loaded && glyph != 0))
            abort();
    }
    return 0;
}
