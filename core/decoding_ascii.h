#pragma once
// The ASCII stretches that make up most terminal output, passed over eight bytes at a time by
// the decoders and the decoder choice alike. Internal to the decoding files.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace vorn {

inline bool allAscii8(const unsigned char* p)
{
    uint64_t word;
    std::memcpy(&word, p, 8);
    return (word & 0x8080808080808080ull) == 0;
}

// Index of the first byte from i on that is 0x80 or above, n when there is none.
inline size_t skipAscii(const unsigned char* p, size_t i, size_t n)
{
    while (n - i >= 8 && allAscii8(p + i))
        i += 8;
    while (i < n && p[i] < 0x80)
        ++i;
    return i;
}

// Copies the ASCII bytes from i on as code units to d, advancing both past them.
inline void copyAscii(const unsigned char* p, size_t& i, size_t n, char16_t*& d)
{
    while (n - i >= 8 && allAscii8(p + i)) {
        for (int k = 0; k < 8; ++k)
            d[k] = char16_t(p[i + k]);
        i += 8;
        d += 8;
    }
    while (i < n && p[i] < 0x80)
        *d++ = char16_t(p[i++]);
}

} // namespace vorn
