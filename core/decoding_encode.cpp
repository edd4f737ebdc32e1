#include "core/decoding.h"

#include "core/codetables.h"
#include "core/utf8.h"

namespace vorn {

void encodeChar(char16_t u, uint8_t outputEncoding, ByteQueue& out)
{
    unsigned char buf[3];
    size_t n = 0;
    unsigned v = u;
    if (v == 0) {
        buf[n++] = 0;
    } else if (outputEncoding == ENC_UTF8) {
        n = encodeUtf8(u, buf);
    } else {
        unsigned code = 0;
        if (outputEncoding == ENC_SJIS)
            code = codetables::ucsToSjis.lookup(uint16_t(v));
        else if (outputEncoding == ENC_EUCJP)
            code = codetables::ucsToEuc.lookup(uint16_t(v));
        if (code >> 8)
            buf[n++] = static_cast<unsigned char>(code >> 8);
        if (code)
            buf[n++] = static_cast<unsigned char>(code & 0xFF);
    }
    out.append(buf, n);
}

} // namespace vorn
