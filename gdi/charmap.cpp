#include "gdi/charmap.h"

#include <utility>

namespace vorn {

namespace {

// Big-endian reads that answer 0 beyond the end.
uint16_t read16(const std::vector<uint8_t>& d, uint64_t at)
{
    if (at + 2 > d.size())
        return 0;
    return uint16_t(d[at] << 8 | d[at + 1]);
}

uint32_t read32(const std::vector<uint8_t>& d, uint64_t at)
{
    if (at + 4 > d.size())
        return 0;
    return uint32_t(d[at]) << 24 | uint32_t(d[at + 1]) << 16 | uint32_t(d[at + 2]) << 8 | d[at + 3];
}

// How well an encoding record suits each format: higher is better, 0 unusable. Unicode platform
// (0) records and Windows' Unicode ones (3, 1 for the BMP, 3, 10 for the full range).
int fullRank(uint16_t platform, uint16_t encoding)
{
    if (platform == 3 && encoding == 10)
        return 2;
    return platform == 0 ? 1 : 0;
}

int bmpRank(uint16_t platform, uint16_t encoding)
{
    if (platform == 3 && (encoding == 1 || encoding == 10))
        return 2;
    return platform == 0 ? 1 : 0;
}

constexpr size_t kFullHeader = 16; // format, reserved, length, language, group count
constexpr size_t kFullGroup = 12;  // first and last character, first glyph
constexpr size_t kBmpHeader = 14;  // format, length, language, 2 x segments, three search fields

} // namespace

bool CharMap::load(std::vector<uint8_t> table)
{
    data_ = std::move(table);
    full_ = bmp_ = 0;
    groups_ = segments_ = 0;
    const uint64_t size = data_.size();
    if (size < 4)
        return false;
    const uint32_t records = read16(data_, 2);
    int bestFull = 0, bestBmp = 0;
    for (uint32_t i = 0; i < records && 4 + 8 * uint64_t(i + 1) <= size; ++i) {
        const uint64_t record = 4 + 8 * uint64_t(i);
        const uint16_t platform = read16(data_, record);
        const uint16_t encoding = read16(data_, record + 2);
        const uint64_t at = read32(data_, record + 4);
        // The offset must leave room for the header; 0 would be the table's own header.
        if (at == 0 || at + 2 > size)
            continue;
        const uint16_t format = read16(data_, at);
        if (format == 12 && fullRank(platform, encoding) > bestFull && at + kFullHeader <= size) {
            const uint64_t groups = read32(data_, at + 12);
            if (at + kFullHeader + kFullGroup * groups <= size) {
                bestFull = fullRank(platform, encoding);
                full_ = size_t(at);
                groups_ = uint32_t(groups);
            }
        } else if (format == 4 && bmpRank(platform, encoding) > bestBmp && at + kBmpHeader <= size) {
            const uint64_t segments = read16(data_, at + 6) / 2;
            // End codes, a pad, start codes, deltas, range offsets.
            if (at + kBmpHeader + 8 * segments + 2 <= size) {
                bestBmp = bmpRank(platform, encoding);
                bmp_ = size_t(at);
                segments_ = uint32_t(segments);
            }
        }
    }
    if (empty()) {
        data_.clear();
        return false;
    }
    return true;
}

uint32_t CharMap::glyphIndex(char32_t cp) const
{
    if (full_)
        return fullGlyph(cp);
    if (bmp_ && cp <= 0xFFFF)
        return bmpGlyph(cp);
    return 0;
}

uint32_t CharMap::fullGlyph(char32_t cp) const
{
    // The groups lie in ascending order: the first whose last character is not below cp.
    const uint64_t base = full_ + kFullHeader;
    uint32_t lo = 0, hi = groups_;
    while (lo < hi) {
        const uint32_t mid = lo + (hi - lo) / 2;
        if (read32(data_, base + kFullGroup * uint64_t(mid) + 4) < cp)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo == groups_)
        return 0;
    const uint64_t group = base + kFullGroup * uint64_t(lo);
    const uint32_t first = read32(data_, group);
    if (cp < first)
        return 0;
    // Glyph indices are 16-bit; a group running past them names no glyph.
    const uint64_t glyph = uint64_t(read32(data_, group + 8)) + (cp - first);
    return glyph > 0xFFFF ? 0 : uint32_t(glyph);
}

uint32_t CharMap::bmpGlyph(char32_t cp) const
{
    const uint64_t ends = bmp_ + kBmpHeader;
    const uint64_t starts = ends + 2 * uint64_t(segments_) + 2;
    const uint64_t deltas = starts + 2 * uint64_t(segments_);
    const uint64_t ranges = deltas + 2 * uint64_t(segments_);
    uint32_t lo = 0, hi = segments_;
    while (lo < hi) {
        const uint32_t mid = lo + (hi - lo) / 2;
        if (read16(data_, ends + 2 * uint64_t(mid)) < cp)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo == segments_)
        return 0;
    const uint16_t first = read16(data_, starts + 2 * uint64_t(lo));
    if (cp < first)
        return 0;
    const uint16_t delta = read16(data_, deltas + 2 * uint64_t(lo));
    const uint64_t rangeAt = ranges + 2 * uint64_t(lo);
    const uint16_t range = read16(data_, rangeAt);
    if (range == 0)
        return uint16_t(cp + delta);
    // The range offset counts from its own place to the segment's entries in the glyph array.
    const uint16_t glyph = read16(data_, rangeAt + range + 2 * uint64_t(cp - first));
    return glyph == 0 ? 0 : uint16_t(glyph + delta);
}

} // namespace vorn
