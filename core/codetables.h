#pragma once
// Two-level code tables: one row entry per high byte, each covering a run of low bytes, so a
// lookup is one row read and one value read. The tables themselves are generated into
// core/codetables.cpp by tools/gen_codetables.py.

#include <cstdint>

namespace vorn {

struct CodeTableRow {
    uint32_t offset; // index of the run's first value
    uint8_t first;   // first low byte of the run; an empty row has first > last
    uint8_t last;
};

struct CodeTable {
    const CodeTableRow* rows; // 256 entries
    const uint16_t* values;

    uint16_t lookup(uint16_t code) const
    {
        const CodeTableRow& row = rows[code >> 8];
        unsigned cell = code & 0xFFu;
        if (cell < row.first || cell > row.last)
            return 0;
        return values[row.offset + (cell - row.first)];
    }
};

namespace codetables {

extern const CodeTable sjisToUcs;
extern const CodeTable eucToUcs;
extern const CodeTable ucsToSjis;
extern const CodeTable ucsToEuc;

// Composed character for a kana U+3040..U+30FF followed by U+3099 (voiced) or U+309A
// (semi-voiced), indexed by kana - 0x3040; 0 where the pair does not compose.
constexpr char16_t kKanaFirst = 0x3040;
constexpr unsigned kKanaCount = 0xC0;
extern const uint16_t kanaVoiced[kKanaCount];
extern const uint16_t kanaSemiVoiced[kKanaCount];

} // namespace codetables
} // namespace vorn
