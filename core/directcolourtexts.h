#pragma once
// Rainbow text repeats the same few hundred direct colours, each written out as the same
// "r;g;bm" every time. DirectColourTexts remembers the colour of each such text it was told, so
// that reading one again is a lookup of its units instead of checking its shape and reading its
// digits. Only texts that were read whole and found valid are remembered, so a hit is exact.

#include <cstdint>
#include <memory>

#include "core/directstyles.h"
#include "core/style.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace vorn {

class DirectColourTexts {
public:
    static constexpr CellColour kUnknown = 0; // never a direct colour, which carries kDirectColour

    // The units of a text from its first digit up to its first "m", as bytes (a unit beyond 0xFF
    // turns into 0xFF or 0, neither of which a remembered text holds), zero after the "m". Only
    // the first 12 bytes count: no valid text is longer, and a text whose first "m" comes later
    // differs from every valid one where that one has its "m".
    struct Key {
#ifdef __SSE2__
        __m128i bytes;
        uint64_t low() const { return uint64_t(_mm_cvtsi128_si64(bytes)); }
        uint32_t high() const { return uint32_t(_mm_cvtsi128_si32(_mm_srli_si128(bytes, 8))); }
#else
        uint64_t lowBytes, highBytes;
        uint64_t low() const { return lowBytes; }
        uint32_t high() const { return uint32_t(highBytes); }
#endif
    };

    // The key of the text at p (p[0] to p[15] readable), and where its first "m" is (13 when
    // none of p[0] to p[12] is one).
    static Key keyOf(const char16_t* p, uint32_t& end)
    {
#ifdef __SSE2__
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8));
        const __m128i bytes = _mm_packus_epi16(low, high);
        // The "m"s, each then spread to every byte after it: the bytes from the first one on.
        __m128i from = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('m'));
        end = uint32_t(__builtin_ctz(uint32_t(_mm_movemask_epi8(from)) | 1u << 13));
        from = _mm_or_si128(from, _mm_slli_si128(from, 1));
        from = _mm_or_si128(from, _mm_slli_si128(from, 2));
        from = _mm_or_si128(from, _mm_slli_si128(from, 4));
        from = _mm_or_si128(from, _mm_slli_si128(from, 8));
        return {_mm_andnot_si128(_mm_slli_si128(from, 1), bytes)};
#else
        uint64_t bytes[2] = {0, 0};
        end = 13;
        for (unsigned i = 0; i < 16; ++i) {
            const uint64_t byte = p[i] > 0xFF ? 0xFF : p[i];
            bytes[i / 8] |= byte << (8 * (i % 8));
            if (byte == 'm') {
                end = i < 13 ? i : 13;
                break;
            }
        }
        return {bytes[0], bytes[1]};
#endif
    }

    // How many texts are kept, in sets of kWays.
    static constexpr uint32_t kSlots = 4096;
    static constexpr uint32_t kWays = 2;

private:
    // An entry's text, bytes 0 to 11 as a Key's, lies where find compares it as 16 bytes.
    struct Entry {
        // An unused entry holds a text no key has: an "m" at byte 5 followed by a byte other
        // than zero.
        uint64_t low = 0x016Dull << 40;
        uint32_t high = 0;
        CellColour colour = kUnknown;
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
        // Whether the text with that key was remembered: then its colour and the memo kept with
        // it. Without a branch on which of the two entries of its set holds it.
        bool find(const Key& key, CellColour& colour, DirectStyleMemo*& memo) const
        {
            Entry* e = sets_[setOf(key)].ways;
#ifdef __SSE2__
            // Each entry's first 12 bytes are its text: 1 when all are the key's (the mask of
            // the same ones, plus one, reaches bit 12), else 0. Counted rather than compared,
            // which the compiler could make a branch.
            const auto holds = [&](const Entry& entry) {
                const __m128i same =
                    _mm_cmpeq_epi8(_mm_load_si128(reinterpret_cast<const __m128i*>(&entry)), key.bytes);
                return ((uint32_t(_mm_movemask_epi8(same)) & 0xFFF) + 1) >> 12;
            };
            const uint32_t first = holds(e[0]);
            const uint32_t second = holds(e[1]);
#else
            const uint32_t first = ((e[0].low ^ key.low()) | (e[0].high ^ key.high())) == 0;
            const uint32_t second = ((e[1].low ^ key.low()) | (e[1].high ^ key.high())) == 0;
#endif
            colour = e[second].colour;
            memo = &e[second].memo;
            return (first | second) != 0;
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
        if (!sets_)
            sets_.reset(new Set[kSlots / kWays]);
        victim_ ^= 1;
        const uint32_t set = setOf(key);
        Entry& e = sets_[set].ways[victim_];
        e = Entry{key.low(), key.high(), colour, DirectStyleMemo()};
        return &e.memo;
    }

private:
    static uint32_t setOf(const Key& key)
    {
        return uint32_t(((key.low() ^ uint64_t(key.high()) << 21) * 0x9E3779B97F4A7C15ull) >> 53); // of kSlots / kWays
    }

    // Never written: a Finder finds no text there, so no memo of it is given to the screen.
    static Set* noSets()
    {
        static Set none[kSlots / kWays];
        return none;
    }
    std::unique_ptr<Set[]> sets_; // kSlots / kWays, made on the first remember
    uint32_t victim_ = 0;         // which of a set's entries the next remember replaces
};

} // namespace vorn
