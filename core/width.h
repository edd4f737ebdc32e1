#pragma once
// Cell widths of code points: 0 (joins the cell before it), 1 or 2. The base widths come from a
// table generated from the Unicode Character Database (core/widthtable.cpp, tools/gen_width.py);
// with the CJK width setting on, the East Asian ambiguous characters of ambiguousChars take two
// cells as well.

#include <cstdint>

namespace vorn {

// The Unicode version the width table was generated from.
extern const char kWidthUnicodeVersion[];

namespace widthtable {

constexpr uint32_t kBlockCount = 0x110000 / 256;
// One block number per 256 code points; each block holds four 2-bit widths a byte.
extern const uint8_t blockOf[kBlockCount];
extern const uint8_t blocks[][64];

} // namespace widthtable

constexpr unsigned kWidthWords = 0x10000 / 32;

// A bitmap of the Basic Multilingual Plane.
struct WidthSet {
    uint32_t words[kWidthWords];

    bool contains(char16_t u) const { return (words[u >> 5] >> (u & 31)) & 1u; }
};

// The East Asian ambiguous characters that cjkWidth makes wide (the private use area and U+FFFD
// among them). None of them has width 0.
extern const WidthSet ambiguousChars;

// The width of a code point as the C library's wcwidth counts it; 1 for anything beyond U+10FFFF.
inline unsigned baseWidth(uint32_t cp)
{
    if (cp >= 0x110000)
        return 1;
    const uint8_t byte = widthtable::blocks[widthtable::blockOf[cp >> 8]][(cp & 0xFF) >> 2];
    return (byte >> ((cp & 3) * 2)) & 3u;
}

// The widths of the Basic Multilingual Plane for one CJK width setting, four 2-bit widths a
// byte: one lookup for the characters nearly all text is made of.
struct PlaneWidths {
    uint8_t packed[0x10000 / 4];
};
// [0] with cjkWidth off, [1] with it on; filled before main from the table and ambiguousChars.
extern const PlaneWidths planeWidths[2];

// The cells cp takes in a session with the given CJK width setting.
inline unsigned charWidth(uint32_t cp, bool cjkWidth)
{
    if (cp < 0x10000)
        return (planeWidths[cjkWidth].packed[cp >> 2] >> ((cp & 3) * 2)) & 3u;
    return baseWidth(cp);
}

} // namespace vorn
