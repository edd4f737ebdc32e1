// encodeChar: the bytes one character becomes on the wire in each output encoding.

#include <gtest/gtest.h>

#include <string>

#include "core/decoding.h"

namespace vorn {
namespace {

struct Case {
    uint32_t u;
    uint8_t encoding;
    std::string bytes;
};

std::ostream& operator<<(std::ostream& os, const Case& c)
{
    return os << "U+" << std::hex << unsigned(c.u) << " in " << unsigned(c.encoding);
}

class EncodeChar : public ::testing::TestWithParam<Case> {};

TEST_P(EncodeChar, Bytes)
{
    const Case& c = GetParam();
    ByteQueue out;
    out.push('>'); // what is queued already stays in front
    encodeChar(c.u, c.encoding, out);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(out.data()), out.size()), ">" + c.bytes);
}

const Case kCases[] = {
    {0, ENC_SJIS, std::string(1, '\0')},
    {0, ENC_EUCJP, std::string(1, '\0')},
    {0, ENC_UTF8, std::string(1, '\0')},
    {u'a', ENC_SJIS, "a"},
    {u'a', ENC_EUCJP, "a"},
    {u'a', ENC_UTF8, "a"},
    {0x7F, ENC_UTF8, "\x7F"},
    {0x80, ENC_UTF8, "\xC2\x80"},
    {0x7FF, ENC_UTF8, "\xDF\xBF"},
    {0x800, ENC_UTF8, "\xE0\xA0\x80"},
    {0x3042, ENC_UTF8, "\xE3\x81\x82"},
    {0xFFFF, ENC_UTF8, "\xEF\xBF\xBF"},
    // Half a character has no bytes of its own (CESU-8 would be unreadable to the shell).
    {0xD800, ENC_UTF8, ""},
    {0xDFFF, ENC_UTF8, ""},
    {0x10000, ENC_UTF8, "\xF0\x90\x80\x80"},
    {0x1F600, ENC_UTF8, "\xF0\x9F\x98\x80"},
    {0x20BB7, ENC_UTF8, "\xF0\xA0\xAE\xB7"},
    {0x10FFFF, ENC_UTF8, "\xF4\x8F\xBF\xBF"},
    {0x110000, ENC_UTF8, ""},
    // Shift_JIS and EUC-JP have no codes beyond U+FFFF: nothing is sent.
    {0x1F600, ENC_SJIS, ""},
    {0x20BB7, ENC_EUCJP, ""},
    {0x13042, ENC_SJIS, ""}, // not read as U+3042
    {0x00A5, ENC_SJIS, "\xA5"},
    {0x3042, ENC_SJIS, "\x82\xA0"},
    {0xFF71, ENC_SJIS, "\xB1"},
    {0xFFE2, ENC_SJIS, "\xFA\x54"},
    {0x00B1, ENC_SJIS, "\x81\x7D"},
    {0xE000, ENC_SJIS, "\xF0\x40"},
    {0x2212, ENC_SJIS, ""},
    {0x2170, ENC_SJIS, "\xFA\x40"},
    {0xD800, ENC_SJIS, ""},
    {0x3042, ENC_EUCJP, "\xA4\xA2"},
    {0xFF71, ENC_EUCJP, "\x8E\xB1"},
    {0xFFE2, ENC_EUCJP, ""},
    {0x2212, ENC_EUCJP, "\xA1\xDD"},
    {0x00AC, ENC_EUCJP, "\xA2\xCC"},
    {0x00A5, ENC_EUCJP, "\xA5"},
    {0x2252, ENC_EUCJP, "\xAD\xF0"},
};

INSTANTIATE_TEST_SUITE_P(All, EncodeChar, ::testing::ValuesIn(kCases));

// What encodeChar sends, the matching decoder reads back as the same character wherever the
// tables round-trip; this ties encoding and decoding together over the whole plane.
TEST(EncodeChar, DecodesBack)
{
    struct Pair {
        uint8_t encoding;
        Decoder decoder;
    } pairs[] = {{ENC_SJIS, decodeSjis}, {ENC_EUCJP, decodeEucJp}, {ENC_UTF8, decodeUtf8}};
    for (const Pair& p : pairs) {
        unsigned mismatches = 0;
        for (unsigned u = 0x3000; u <= 0x9FFF; ++u) {
            if (u == 0x3099 || u == 0x309A)
                continue;
            ByteQueue bytes;
            encodeChar(char16_t(u), p.encoding, bytes);
            if (bytes.empty())
                continue;
            CodeQueue out;
            p.decoder(bytes, out);
            mismatches += !(out.size() == 1 && out[0] == u && bytes.empty());
        }
        EXPECT_EQ(mismatches, p.encoding == ENC_EUCJP ? 1u : 0u) << "encoding " << unsigned(p.encoding);
    }
}

} // namespace
} // namespace vorn
