/*
 * Builds 'cmap' tables byte by byte, in the big-endian order fonts use. format4 and format12 each
 * turn a list of character ranges into one subtable, and cmapTable puts finished subtables behind
 * the records that point at them. The two ready-made subtables at the end are fixed inputs to
 * these builders.
 */
#include "tests/gdi/support/cmap_fixture.h"

namespace vorn {
namespace testing {

namespace {

void put16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(uint8_t(v >> 8));
    out.push_back(uint8_t(v));
}

void put32(std::vector<uint8_t>& out, uint32_t v)
{
    put16(out, v >> 16);
    put16(out, v & 0xFFFF);
}

} // namespace

std::vector<uint8_t> format4(const std::vector<Segment>& given)
{
    std::vector<Segment> segments = given;
    // Delta 1 takes 0xFFFF to 0x10000, which wraps to glyph 0, the missing glyph.
    segments.push_back({0xFFFF, 0xFFFF, 1, {}});
    const uint32_t n = uint32_t(segments.size());
    std::vector<uint8_t> out;
    put16(out, 4);
    put16(out, 0); // length, filled in below
    put16(out, 0);
    put16(out, 2 * n);
    put16(out, 0);
    put16(out, 0);
    put16(out, 0);
    for (const Segment& s : segments)
        put16(out, s.last);
    put16(out, 0);
    for (const Segment& s : segments)
        put16(out, s.first);
    for (const Segment& s : segments)
        put16(out, uint16_t(s.delta));
    // Each range offset counts from its own place to the segment's first glyph array entry.
    uint32_t arrayed = 0;
    for (uint32_t i = 0; i < n; ++i) {
        const Segment& s = segments[i];
        // With n = 3, i = 1 and nothing arrayed yet the offset is 4: past range offsets 1 and 2,
        // right at the glyph array.
        put16(out, s.glyphs.empty() ? 0 : 2 * (n - i) + 2 * arrayed);
        arrayed += uint32_t(s.glyphs.size());
    }
    for (const Segment& s : segments)
        for (uint16_t g : s.glyphs)
            put16(out, g);
    // The size is known only now; the length field sits in bytes 2 and 3.
    out[2] = uint8_t(out.size() >> 8);
    out[3] = uint8_t(out.size());
    return out;
}

std::vector<uint8_t> format12(const std::vector<Group>& groups)
{
    std::vector<uint8_t> out;
    put16(out, 12);
    put16(out, 0);
    put32(out, uint32_t(16 + 12 * groups.size()));
    put32(out, 0);
    put32(out, uint32_t(groups.size()));
    for (const Group& g : groups) {
        put32(out, g.first);
        put32(out, g.last);
        put32(out, g.glyph);
    }
    return out;
}

std::vector<uint8_t> cmapTable(const std::vector<Subtable>& subtables)
{
    std::vector<uint8_t> out;
    put16(out, 0);
    put16(out, uint32_t(subtables.size()));
    // Offsets count from the table's start: 4 header bytes and 8 per record, so with two subtables
    // the first lies at 20.
    uint32_t at = uint32_t(4 + 8 * subtables.size());
    for (const Subtable& s : subtables) {
        put16(out, s.platform);
        put16(out, s.encoding);
        put32(out, at);
        at += uint32_t(s.bytes.size());
    }
    for (const Subtable& s : subtables)
        out.insert(out.end(), s.bytes.begin(), s.bytes.end());
    return out;
}

// The delta is -55, stored modulo 65536, so 'A' (65) comes out as glyph 10.
std::vector<uint8_t> bmpSubtable() { return format4({{'A', 'C', 10 - 'A', {}}, {0x300, 0x302, 0, {20, 0, 22}}}); }

std::vector<uint8_t> fullSubtable()
{
    return format12({{'A', 'Z', 100}, {0x1F600, 0x1F64F, 500}, {0x20BB7, 0x20BB7, 900}});
}

} // namespace testing
} // namespace vorn
