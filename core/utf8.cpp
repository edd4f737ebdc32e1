/*
 * Picks the shortest of four byte forms by the size of the code point; the lead byte's high bits
 * tell the length and each later byte carries six bits.
 */
#include "core/utf8.h"

namespace vorn {

size_t encodeUtf8(uint32_t u, unsigned char* out)
{
    const uint32_t v = u;
    if (v < 0x80) {
        out[0] = static_cast<unsigned char>(v);
        return 1;
    }
    if (v < 0x800) {
        out[0] = static_cast<unsigned char>(0xC0 | (v >> 6));
        out[1] = static_cast<unsigned char>(0x80 | (v & 0x3F));
        return 2;
    }
    // U+20AC splits into 2, 0x02 and 0x2C, giving E2 82 AC.
    if (v < 0x10000) {
        out[0] = static_cast<unsigned char>(0xE0 | (v >> 12));
        out[1] = static_cast<unsigned char>(0x80 | ((v >> 6) & 0x3F));
        out[2] = static_cast<unsigned char>(0x80 | (v & 0x3F));
        return 3;
    }
    out[0] = static_cast<unsigned char>(0xF0 | (v >> 18));
    out[1] = static_cast<unsigned char>(0x80 | ((v >> 12) & 0x3F));
    out[2] = static_cast<unsigned char>(0x80 | ((v >> 6) & 0x3F));
    out[3] = static_cast<unsigned char>(0x80 | (v & 0x3F));
    return 4;
}

void appendUtf8(std::string& text, uint32_t u)
{
    unsigned char bytes[4];
    // Only the first n bytes are set, so the append must stop there.
    size_t n = encodeUtf8(u, bytes);
    text.append(reinterpret_cast<const char*>(bytes), n);
}

} // namespace vorn
