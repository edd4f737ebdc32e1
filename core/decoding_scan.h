#pragma once
// Byte scans shared by the decoders and the decoder choice: the ASCII stretches that make up most
// terminal output, passed over sixteen bytes at a time, and the tests for UTF-8 sequences.
// Internal to the decoding files.

#include <cstddef>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace vorn {

inline bool isContinuation(unsigned b) { return (b & 0xC0) == 0x80; }

// Whether the three bytes at p are a lead 0xE0-0xEF and two continuation bytes, other than an
// encoded surrogate (0xED 0xA0-0xBF): a surrogate decoded on its own could pair with the next one
// into a character the bytes never held.
inline bool isThreeByteChar(const unsigned char* p)
{
    uint32_t word = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
    return (word & 0xC0C0F0u) == 0x8080E0u && (word & 0x20FFu) != 0x20EDu;
}

// How many bytes from p (n of them queued) belong to a four-byte character U+10000-U+10FFFF:
// 4 when it is complete and well formed, 0 when the bytes show it is not one, and -1 when it
// may still be one but its end has not arrived.
inline int fourByteChar(const unsigned char* p, size_t n)
{
    const unsigned b = p[0];
    if (b < 0xF0 || b > 0xF4)
        return 0;
    if (n < 2)
        return -1;
    const unsigned second = p[1];
    const unsigned low = b == 0xF0 ? 0x90 : 0x80;  // below: an overlong form
    const unsigned high = b == 0xF4 ? 0x8F : 0xBF; // above: beyond U+10FFFF
    if (second < low || second > high)
        return 0;
    for (size_t k = 2; k < 4; ++k) {
        if (n <= k)
            return -1;
        if (!isContinuation(p[k]))
            return 0;
    }
    return 4;
}

// The code point of a complete four-byte character, as UTF-16 surrogates at d.
inline void putFourByteChar(const unsigned char* p, char16_t* d)
{
    const uint32_t cp = ((p[0] & 0x07u) << 18) | ((p[1] & 0x3Fu) << 12) | ((p[2] & 0x3Fu) << 6) | (p[3] & 0x3Fu);
    d[0] = char16_t(0xD800 + ((cp - 0x10000) >> 10));
    d[1] = char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
}

// Index of the first byte from i on that is 0x80 or above, n when there is none.
inline size_t skipAscii(const unsigned char* p, size_t i, size_t n)
{
#ifdef __SSE2__
    while (n - i >= 16) {
        int high = _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)));
        if (high)
            return i + size_t(__builtin_ctz(unsigned(high)));
        i += 16;
    }
#else
    while (n - i >= 8) {
        uint64_t word;
        std::memcpy(&word, p + i, 8);
        if (word & 0x8080808080808080ull)
            break;
        i += 8;
    }
#endif
    while (i < n && p[i] < 0x80)
        ++i;
    return i;
}

// Copies the ASCII bytes from i on as code units to d, advancing both past them.
inline void copyAscii(const unsigned char* p, size_t& i, size_t n, char16_t*& d)
{
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    // 32 at a time while all are ASCII, then 16 at a time up to the first that is not.
    while (n - i >= 32) {
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 16));
        if (_mm_movemask_epi8(_mm_or_si128(first, second)))
            break;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_unpacklo_epi8(first, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 8), _mm_unpackhi_epi8(first, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 16), _mm_unpacklo_epi8(second, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 24), _mm_unpackhi_epi8(second, zero));
        i += 32;
        d += 32;
    }
    while (n - i >= 16) {
        __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        int high = _mm_movemask_epi8(bytes);
        // Widened whole even when a high byte is among them: only the ASCII ones count.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_unpacklo_epi8(bytes, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 8), _mm_unpackhi_epi8(bytes, zero));
        if (high) {
            size_t ascii = size_t(__builtin_ctz(unsigned(high)));
            i += ascii;
            d += ascii;
            return;
        }
        i += 16;
        d += 16;
    }
#endif
    while (i < n && p[i] < 0x80)
        *d++ = char16_t(p[i++]);
}

} // namespace vorn
