#pragma once
// Small 'cmap' tables built in the tests: format 4 and format 12 subtables under encoding records.

#include <cstdint>
#include <vector>

namespace vorn {
namespace testing {

// A format 4 segment: with glyphs empty the characters map by delta, else one glyph each (the
// glyph array, where the delta is added to every non-zero entry).
struct Segment {
    uint16_t first, last;
    int16_t delta;
    std::vector<uint16_t> glyphs;
};

struct Group {
    uint32_t first, last, glyph;
};

struct Subtable {
    uint16_t platform, encoding;
    std::vector<uint8_t> bytes;
};

// The segments in order, the closing 0xFFFF segment added.
std::vector<uint8_t> format4(const std::vector<Segment>& segments);
std::vector<uint8_t> format12(const std::vector<Group>& groups);
std::vector<uint8_t> cmapTable(const std::vector<Subtable>& subtables);

// The fixture most tests use: a Windows BMP subtable (A to C as 10 to 12, U+0300 and U+0302 by the
// glyph array as 20 and 22, U+0301 absent) and a full-range one (A to Z from 100, U+1F600 to
// U+1F64F from 500, U+20BB7 as 900).
std::vector<uint8_t> bmpSubtable();
std::vector<uint8_t> fullSubtable();

} // namespace testing
} // namespace vorn
