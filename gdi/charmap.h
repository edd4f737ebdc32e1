#pragma once
// A font's character map: the glyph index of each character, read from the font's 'cmap' table
// (a format 12 subtable for the whole code space, else a format 4 one for the Basic Multilingual
// Plane). Platform-free: the GDI half fetches the table's bytes. Every read is bounds-checked, so a
// truncated or malformed table gives glyph 0 (the font lacks the character), never a read past it.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vorn {

class CharMap {
public:
    // Keeps the table's bytes and finds its subtables; false, leaving an empty map, when it has
    // none that maps Unicode in a format read here.
    bool load(std::vector<uint8_t> table);

    // The glyph of cp, 0 when the font lacks it.
    uint32_t glyphIndex(char32_t cp) const;

    bool empty() const { return full_ == 0 && bmp_ == 0; }

private:
    uint32_t fullGlyph(char32_t cp) const;
    uint32_t bmpGlyph(char32_t cp) const;

    std::vector<uint8_t> data_;
    size_t full_ = 0; // the format 12 subtable's offset (0: none; the table's header lies there)
    uint32_t groups_ = 0;
    size_t bmp_ = 0; // the format 4 subtable's offset (0: none)
    uint32_t segments_ = 0;
};

} // namespace vorn
