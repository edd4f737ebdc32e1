#pragma once
// Rainbow text repeats the same few hundred direct colours, each written out as the same
// "r;g;bm" every time. DirectColourTexts remembers the colour of each such text it was told, so
// that reading one again is a lookup of its units instead of checking its shape and reading its
// digits. Only texts that were read whole and found valid are remembered, so a hit is exact.

#include <cstdint>
#include <cstring>
#include <memory>

#include "core/style.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace vorn {

namespace detail {

// The bytes of a key up to and including its "m", at index end.
struct ColourTextMask {
    uint64_t low;
    uint32_t high;
};

constexpr ColourTextMask colourTextMask(uint32_t end)
{
    const uint32_t bytes = end + 1;
    return {bytes >= 8 ? ~0ull : (1ull << (8 * bytes)) - 1, bytes <= 8    ? 0u
                                                            : bytes >= 12 ? ~0u
                                                                          : uint32_t((1ull << (8 * (bytes - 8))) - 1)};
}

inline constexpr ColourTextMask kColourTextMasks[16] = {
    colourTextMask(0),  colourTextMask(1),  colourTextMask(2),  colourTextMask(3),
    colourTextMask(4),  colourTextMask(5),  colourTextMask(6),  colourTextMask(7),
    colourTextMask(8),  colourTextMask(9),  colourTextMask(10), colourTextMask(11),
    colourTextMask(12), colourTextMask(13), colourTextMask(14), colourTextMask(15)};

} // namespace detail

class DirectColourTexts {
public:
    static constexpr CellColour kUnknown = 0; // never a direct colour, which carries kDirectColour

    // The units of a text from its first digit up to its "m", as bytes (a unit beyond 0xFF turns
    // into 0xFF or 0, neither of which a remembered text holds), zero after the "m".
    struct Key {
        uint64_t low;  // bytes 0 to 7
        uint32_t high; // bytes 8 to 11: no valid text is longer
    };

    // The key of the text at p whose "m" is at p[end] (end at most 13; p[0] to p[15] readable).
    static Key keyOf(const char16_t* p, uint32_t end)
    {
        const detail::ColourTextMask& mask = detail::kColourTextMasks[end];
#ifdef __SSE2__
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8));
        const __m128i bytes = _mm_packus_epi16(low, high);
        uint64_t first = uint64_t(_mm_cvtsi128_si64(bytes));
        uint64_t second = uint64_t(_mm_cvtsi128_si64(_mm_unpackhi_epi64(bytes, bytes)));
#else
        uint64_t first = 0, second = 0;
        for (unsigned i = 0; i < 8; ++i) {
            first |= uint64_t(p[i] > 0xFF ? 0xFF : p[i]) << (8 * i);
            second |= uint64_t(p[8 + i] > 0xFF ? 0xFF : p[8 + i]) << (8 * i);
        }
#endif
        return {first & mask.low, uint32_t(second) & mask.high};
    }

    // Where a text is kept, 0 to kSlots - 1: the same for a text from when it is remembered
    // until another takes its place.
    static constexpr uint32_t kSlots = 2048;
    static constexpr uint32_t kWays = 4; // 64 bytes: one cache line a set

    // The colour of the text with that key, and its slot; kUnknown when it was not remembered.
    // Without a branch on which of the four entries of its set holds it.
    CellColour find(const Key& key, uint32_t& slot) const
    {
        slot = setOf(key) * kWays;
        if (!entries_)
            return kUnknown;
        const Entry* e = entries_[slot / kWays].ways;
        CellColour colour = kUnknown;
        for (uint32_t way = 0; way < kWays; ++way) {
            const bool match = ((e[way].low ^ key.low) | (e[way].high ^ key.high)) == 0;
            colour |= match ? e[way].colour : kUnknown;
            slot += match ? way : 0;
        }
        return colour;
    }
    // Remembers the colour of a valid text that find did not know, in place of one of those of
    // its set, in turn; gives its slot.
    uint32_t remember(const Key& key, CellColour colour)
    {
        if (!entries_) {
            entries_.reset(new Set[kSlots / kWays]);
            std::memset(static_cast<void*>(entries_.get()), 0, kSlots / kWays * sizeof(Set));
        }
        victim_ = (victim_ + 1) % kWays;
        const uint32_t set = setOf(key);
        entries_[set].ways[victim_] = Entry{key.low, key.high, colour};
        const uint32_t slot = set * kWays + victim_;
        return slot;
    }

private:
    struct Entry {
        uint64_t low;
        uint32_t high;
        CellColour colour;
    };

    static uint32_t setOf(const Key& key)
    {
        return uint32_t(((key.low ^ uint64_t(key.high) << 21) * 0x9E3779B97F4A7C15ull) >> 55); // of kSlots / kWays
    }

    struct alignas(64) Set {
        Entry ways[kWays];
    };
    std::unique_ptr<Set[]> entries_; // kSlots / kWays, made on the first remember
    uint32_t victim_ = 0;            // which of a set's entries the next remember replaces
};

} // namespace vorn
