// encodeUtf8 and appendUtf8: the one to four bytes of a code point.

#include <gtest/gtest.h>

#include <string>

#include "core/decoding.h"
#include "core/utf8.h"

namespace vorn {
namespace {

struct Case {
    uint32_t u;
    std::string bytes;
};

void PrintTo(const Case& c, std::ostream* os) { *os << "U+" << std::hex << unsigned(c.u); }

class Utf8 : public ::testing::TestWithParam<Case> {};

TEST_P(Utf8, BytesOfOneUnit)
{
    const Case& c = GetParam();
    unsigned char buf[4] = {0xAA, 0xAA, 0xAA, 0xAA};
    size_t n = encodeUtf8(c.u, buf);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buf), n), c.bytes);
    std::string text = ">"; // what the text holds already stays in front
    appendUtf8(text, c.u);
    EXPECT_EQ(text, ">" + c.bytes);
}

const Case kCases[] = {
    {0, std::string(1, '\0')},
    {u'a', "a"},
    {0x7F, "\x7F"},
    {0x80, "\xC2\x80"},
    {0x7FF, "\xDF\xBF"},
    {0x800, "\xE0\xA0\x80"},
    {0x3042, "\xE3\x81\x82"},
    {0xFFFF, "\xEF\xBF\xBF"},
    {0xD800, "\xED\xA0\x80"}, // a surrogate by its value
    {0xDFFF, "\xED\xBF\xBF"},
    {0x10000, "\xF0\x90\x80\x80"},
    {0x1F600, "\xF0\x9F\x98\x80"},
    {0x10FFFF, "\xF4\x8F\xBF\xBF"},
};

INSTANTIATE_TEST_SUITE_P(Boundaries, Utf8, ::testing::ValuesIn(kCases));

// The UTF-8 decoder reads every unit outside the surrogates back as itself. Left out: the two
// combining kana marks (the decoder may join them to a kana before them) and the byte order
// marks (it drops them).
TEST(Utf8, DecodesBackOverThePlane)
{
    unsigned mismatches = 0;
    for (unsigned u = 1; u <= 0xFFFF; ++u) {
        if ((u >= 0xD800 && u <= 0xDFFF) || u == 0x3099 || u == 0x309A || u == 0xFEFF || u == 0xFFFE)
            continue;
        std::string text;
        appendUtf8(text, char16_t(u));
        ByteQueue bytes;
        bytes.append(reinterpret_cast<const unsigned char*>(text.data()), text.size());
        CodeQueue out;
        decodeUtf8(bytes, out);
        mismatches += !(out.size() == 1 && out[0] == u && bytes.empty());
    }
    EXPECT_EQ(mismatches, 0u);
}

} // namespace
} // namespace vorn
