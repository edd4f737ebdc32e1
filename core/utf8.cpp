#include "core/utf8.h"

namespace vorn {

size_t encodeUtf8(char16_t u, unsigned char* out)
{
    unsigned v = u;
    if (v < 0x80) {
        out[0] = static_cast<unsigned char>(v);
        return 1;
    }
    if (v < 0x800) {
        out[0] = static_cast<unsigned char>(0xC0 | (v >> 6));
        out[1] = static_cast<unsigned char>(0x80 | (v & 0x3F));
        return 2;
    }
    out[0] = static_cast<unsigned char>(0xE0 | (v >> 12));
    out[1] = static_cast<unsigned char>(0x80 | ((v >> 6) & 0x3F));
    out[2] = static_cast<unsigned char>(0x80 | (v & 0x3F));
    return 3;
}

void appendUtf8(std::string& text, char16_t u)
{
    unsigned char bytes[3];
    size_t n = encodeUtf8(u, bytes);
    text.append(reinterpret_cast<const char*>(bytes), n);
}

} // namespace vorn
