/*
 * Turns characters into bytes of the session's output encoding and appends them to a byte queue,
 * with formatted text going through the same path one character at a time.
 */
#include "core/decoding.h"

#include "core/codetables.h"
#include "core/utf8.h"

#include <cstdio>

namespace vorn {

void encodeChar(uint32_t u, uint8_t outputEncoding, ByteQueue& out)
{
    unsigned char buf[4];
    size_t n = 0;
    const uint32_t v = u;
    if ((v >= 0xD800 && v <= 0xDFFF) || v > 0x10FFFF)
        return;
    // Handled before the tables, where a result of 0 means no mapping and would append nothing.
    if (v == 0) {
        buf[n++] = 0;
    } else if (outputEncoding == ENC_UTF8) {
        n = encodeUtf8(u, buf);
    } else if (v <= 0xFFFF) {
        unsigned code = 0;
        if (outputEncoding == ENC_SJIS)
            code = codetables::ucsToSjis.lookup(uint16_t(v));
        else if (outputEncoding == ENC_EUCJP)
            code = codetables::ucsToEuc.lookup(uint16_t(v));
        // Code 0x82A0 gives the bytes 82 A0, while 0x41 gives one byte.
        if (code >> 8)
            buf[n++] = static_cast<unsigned char>(code >> 8);
        if (code)
            buf[n++] = static_cast<unsigned char>(code & 0xFF);
    }
    out.append(buf, n);
}

void encodeFormatted(ByteQueue& out, uint8_t outputEncoding, const char* format, va_list args)
{
    char text[255];
    int length = std::vsnprintf(text, sizeof text, format, args);
    if (length <= 0)
        return;
    // vsnprintf returns the untruncated length, so 300 is cut to 254.
    size_t count = size_t(length) < sizeof text ? size_t(length) : sizeof text - 1;
    for (size_t i = 0; i < count; ++i)
        encodeChar(static_cast<unsigned char>(text[i]), outputEncoding, out);
}

} // namespace vorn
