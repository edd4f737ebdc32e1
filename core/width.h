#pragma once
// The two width sets behind isWide: bitmaps of 65536 bits indexed by UTF-16 code unit, a set bit
// meaning two cells. cjkWideChars adds the East Asian ambiguous characters to wideChars.

#include <cstdint>

namespace vorn {

constexpr unsigned kWidthWords = 0x10000 / 32;

struct WidthSet {
    uint32_t words[kWidthWords];

    bool contains(char16_t u) const { return (words[u >> 5] >> (u & 31)) & 1u; }
};

extern const WidthSet wideChars;
extern const WidthSet cjkWideChars;

} // namespace vorn
