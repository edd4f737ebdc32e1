#pragma once
// Extended cell styles: what a cell needs beyond its attribute word and two palette indices.
// A cell with ATTR_EXT holds, in its fg and bg bytes together, the index of a Style in its
// Screen's StyleTable; every other cell is described by attr, fg and bg alone, as always.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vorn {

// A colour as a cell names it: the default, a palette index or a direct 24-bit colour.
using CellColour = uint32_t;
constexpr CellColour kDefaultColour = 0;
constexpr CellColour kIndexedColour = 0x01000000; // | palette index
constexpr CellColour kDirectColour = 0x02000000;  // | 0xRRGGBB
constexpr CellColour kColourKindMask = 0xFF000000;

constexpr CellColour indexedColour(uint8_t index) { return kIndexedColour | index; }
constexpr CellColour directColour(uint8_t red, uint8_t green, uint8_t blue)
{
    return kDirectColour | (uint32_t(red) << 16) | (uint32_t(green) << 8) | blue;
}
constexpr bool isDefaultColour(CellColour c) { return (c & kColourKindMask) == kDefaultColour; }
constexpr bool isIndexedColour(CellColour c) { return (c & kColourKindMask) == kIndexedColour; }
constexpr bool isDirectColour(CellColour c) { return (c & kColourKindMask) == kDirectColour; }
constexpr uint8_t colourIndex(CellColour c) { return uint8_t(c & 0xFF); }

enum class Underline : uint8_t { none, single, doubled, curly, dotted, dashed };

struct Style {
    CellColour fg = kDefaultColour;
    CellColour bg = kDefaultColour;
    CellColour underlineColour = kDefaultColour; // the default: the text's colour
    uint32_t link = 0;                           // hyperlink id; 0 for none
    Underline underline = Underline::none;
};

inline bool operator==(const Style& a, const Style& b)
{
    // Every field at once, without a branch for each.
    return ((a.fg ^ b.fg) | (a.bg ^ b.bg) | (a.underlineColour ^ b.underlineColour) | (a.link ^ b.link)
            | uint32_t(uint8_t(a.underline) ^ uint8_t(b.underline)))
           == 0;
}
inline bool operator!=(const Style& a, const Style& b) { return !(a == b); }

// Whether attr, fg and bg alone can describe the style (no ATTR_EXT needed): colours default or
// indexed, a single underline or none, the text's colour for it and no link.
inline bool isPlainStyle(const Style& s)
{
    return !isDirectColour(s.fg) && !isDirectColour(s.bg) && s.underlineColour == kDefaultColour && s.link == 0
           && (s.underline == Underline::none || s.underline == Underline::single);
}

// The interned styles of one Screen: each distinct Style stored once, found again through a hash.
// Indices stay valid until compact() renumbers them.
class StyleTable {
public:
    // Most entries; an index is 16 bits and 0xFFFF is kept for "none".
    static constexpr uint32_t kCapacity = 0xFFFF;
    static constexpr uint32_t kNone = 0xFFFF;

    // The index of style, added when new; kNone when the table is full. Finding one costs no
    // call: SGR asks for the pen's style on every change of colour.
    uint32_t intern(const Style& style)
    {
        if (slots_.empty())
            return insert(style, 0);
        const size_t mask = slots_.size() - 1;
        for (size_t slot = slotOf(style);; slot = (slot + 1) & mask) {
            const uint32_t e = slots_[slot];
            if (!e)
                return insert(style, slot);
            if (entries_[e - 1] == style)
                return e - 1;
        }
    }
    // The style at index; the default style for an index that names none.
    const Style& at(uint32_t index) const
    {
        static const Style kDefault;
        return index < entries_.size() ? entries_[index] : kDefault;
    }
    size_t size() const { return entries_.size(); }
    void clear();
    // Keeps the entries whose flag in used is set (used has size() flags) and renumbers them in
    // order; remap then gives each old index its new one (kNone for a dropped entry).
    void compact(const std::vector<uint8_t>& used, std::vector<uint32_t>& remap);

private:
    // The first slot for a style: the top bits of a multiplicative hash of its fields folded
    // into one word (each turned so that the colours' kind bytes and low bits fall apart).
    size_t slotOf(const Style& s) const
    {
        const uint32_t folded = s.fg ^ (s.bg << 13 | s.bg >> 19) ^ (s.underlineColour << 23 | s.underlineColour >> 9)
                                ^ s.link * 0x9E3779B1u ^ uint32_t(s.underline) << 29;
        return size_t((uint64_t(folded) * 0xD6E8FEB86659FD93ull) >> slotShift_);
    }
    // A style not in the table, whose probe ended at the empty slot: added there.
    uint32_t insert(const Style& style, size_t slot);
    void rehash(size_t slotCount);
    unsigned slotShift_ = 58; // 64 - log2 of the slot count, set by rehash
    std::vector<Style> entries_;
    std::vector<uint32_t> slots_; // open addressing: entry index + 1, 0 for an empty slot
};

} // namespace vorn
