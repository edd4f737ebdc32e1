#pragma once
// Rainbow text repeats the same few hundred direct colours, each written out as the same
// "r;g;bm" every time. DirectColourTexts remembers the colour of each such text it was told, so
// that reading one again is a lookup of its units instead of checking its shape and reading its
// digits. Only texts that were read whole and found valid are remembered, so a hit is exact.

#include <cstdint>
#include <cstring>
#include <memory>

#include "core/directstyles.h"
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

    // How many texts are kept, in sets of kWays.
    static constexpr uint32_t kSlots = 4096;
    static constexpr uint32_t kWays = 2;

private:
    struct Entry {
        uint64_t low;
        uint32_t high;
        CellColour colour;
        DirectStyleMemo memo;
    };
    struct alignas(64) Set {
        Entry ways[kWays];
    };

public:
    // What find needs, copied out so that a loop that stores cells keeps it in registers; valid
    // until the next remember.
    class Finder {
    public:
        // The colour of the text with that key, and the memo kept with it; kUnknown when it was
        // not remembered. Without a branch on which of the two entries of its set holds it.
        CellColour find(const Key& key, DirectStyleMemo*& memo) const
        {
            Entry* e = sets_[setOf(key)].ways;
            const uint32_t first = ((e[0].low ^ key.low) | (e[0].high ^ key.high)) == 0;
            const uint32_t second = ((e[1].low ^ key.low) | (e[1].high ^ key.high)) == 0;
            memo = &e[second].memo;
            // Masks rather than a choice, which the compiler could make a branch.
            return (e[0].colour & (0u - first)) | (e[1].colour & (0u - second));
        }

    private:
        friend class DirectColourTexts;
        explicit Finder(DirectColourTexts::Set* sets) : sets_(sets) {}
        DirectColourTexts::Set* sets_;
    };
    // Before the first remember, a Finder reads sets that are always empty.
    Finder finder() { return Finder(sets_ ? sets_.get() : noSets()); }

    // Remembers the colour of a valid text that find did not know, in place of one of the two of
    // its set, in turn; gives the memo kept with it.
    DirectStyleMemo* remember(const Key& key, CellColour colour)
    {
        if (!sets_) {
            sets_.reset(new Set[kSlots / kWays]);
            std::memset(static_cast<void*>(sets_.get()), 0, kSlots / kWays * sizeof(Set));
        }
        victim_ ^= 1;
        const uint32_t set = setOf(key);
        Entry& e = sets_[set].ways[victim_];
        e = Entry{key.low, key.high, colour, DirectStyleMemo()};
        return &e.memo;
    }

private:
    static uint32_t setOf(const Key& key)
    {
        return uint32_t(((key.low ^ uint64_t(key.high) << 21) * 0x9E3779B97F4A7C15ull) >> 53); // of kSlots / kWays
    }

    // Never written: a Finder finds no colour there, so no memo of it is given to the screen.
    static Set* noSets()
    {
        static Set none[kSlots / kWays];
        return none;
    }
    std::unique_ptr<Set[]> sets_; // kSlots / kWays, made on the first remember
    uint32_t victim_ = 0;         // which of a set's entries the next remember replaces
};

} // namespace vorn
