// The four code tables: sizes, the rows that tell code page 932 apart from other Shift_JIS
// mappings, an independent check of every Shift_JIS pair against glibc's CP932 converter, and the
// committed generated source against a fresh run of its generator.

#include <gtest/gtest.h>

#include <iconv.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "core/decoding.h"

namespace vorn {
namespace {

using Lookup = uint16_t (*)(uint16_t);

// Counts the codes from `from` up to 0xFFFF that the table maps. A lookup result of 0 means "no
// mapping", so code 0, which itself yields 0, is never counted.
unsigned countMapped(Lookup lookup, unsigned from)
{
    unsigned n = 0;
    // The counter has to be wider than 16 bits: a uint16_t would wrap from 0xFFFF to 0 and the
    // loop would not end. The cast narrows it only for the call.
    for (unsigned c = from; c <= 0xFFFF; ++c)
        n += lookup(uint16_t(c)) != 0;
    return n;
}

TEST(CodeTables, Sizes)
{
    // Starting at 0x100 leaves the single bytes out of both decoding counts, so these two figures
    // cover two-byte codes only.
    EXPECT_EQ(countMapped(sjisToUcs, 0x100), 9604u);
    EXPECT_EQ(countMapped(eucToUcs, 0x100), 7011u);
    // The inverse counts start at 0, so they also take in characters sent as one byte, such as
    // U+005C, and second forms such as U+2212, which shares EUC-JP code 0xA1DD with U+FF0D. They
    // need not equal the decoding counts above.
    EXPECT_EQ(countMapped(ucsToSjis, 0), 9516u);
    EXPECT_EQ(countMapped(ucsToEuc, 0), 7252u);
}

// One expected lookup. The table's name travels along as text because a function pointer cannot
// print its own; an `out` of 0 expects the code to have no mapping.
struct Row {
    Lookup lookup;
    const char* table;
    uint16_t in, out;
};

// GoogleTest uses this to show the parameter of a failing case, for example "sjisToUcs(0x815F) =
// 0xFF3C", instead of dumping the struct's raw bytes.
std::ostream& operator<<(std::ostream& os, const Row& r)
{
    char text[64];
    std::snprintf(text, sizeof text, "%s(0x%04X) = 0x%04X", r.table, r.in, r.out);
    return os << text;
}

class TellingRows : public ::testing::TestWithParam<Row> {};

TEST_P(TellingRows, Maps)
{
    const Row& r = GetParam();
    EXPECT_EQ(r.lookup(r.in), r.out);
}

// Both directions are listed because the inverse cannot be derived from a single decoding row:
// 0x81CA decodes to U+FFE2, yet U+FFE2 is sent as 0xFA54.
const Row kRows[] = {
    // Code page 932's own choices for the JIS X 0208 symbols.
    {sjisToUcs, "sjisToUcs", 0x815F, 0xFF3C},
    {sjisToUcs, "sjisToUcs", 0x8160, 0xFF5E},
    {sjisToUcs, "sjisToUcs", 0x8161, 0x2225},
    {sjisToUcs, "sjisToUcs", 0x817C, 0xFF0D},
    {sjisToUcs, "sjisToUcs", 0x8191, 0xFFE0},
    {sjisToUcs, "sjisToUcs", 0x8192, 0xFFE1},
    {sjisToUcs, "sjisToUcs", 0x81CA, 0xFFE2},
    {sjisToUcs, "sjisToUcs", 0x82A0, 0x3042},
    // NEC row 13, NEC-selected IBM and IBM extensions, the user-defined area at both ends.
    {sjisToUcs, "sjisToUcs", 0x8740, 0x2460},
    {sjisToUcs, "sjisToUcs", 0xED40, 0x7E8A},
    {sjisToUcs, "sjisToUcs", 0xFA40, 0x2170},
    {sjisToUcs, "sjisToUcs", 0xF040, 0xE000},
    {sjisToUcs, "sjisToUcs", 0xF9FC, 0xE757},
    // Single bytes: half-width kana, and the rest standing for themselves.
    {sjisToUcs, "sjisToUcs", 0xA1, 0xFF61},
    {sjisToUcs, "sjisToUcs", 0xDF, 0xFF9F},
    {sjisToUcs, "sjisToUcs", 0x5C, 0x5C},
    {sjisToUcs, "sjisToUcs", 0x7E, 0x7E},
    {sjisToUcs, "sjisToUcs", 0x80, 0x80},
    {sjisToUcs, "sjisToUcs", 0xA0, 0xA0},
    {sjisToUcs, "sjisToUcs", 0xFD, 0xFD},
    {sjisToUcs, "sjisToUcs", 0xFF, 0xFF},
    {sjisToUcs, "sjisToUcs", 0x00, 0},
    {sjisToUcs, "sjisToUcs", 0x8120, 0},
    {sjisToUcs, "sjisToUcs", 0x817F, 0},

    {eucToUcs, "eucToUcs", 0xA1C0, 0xFF3C},
    {eucToUcs, "eucToUcs", 0xA1C1, 0xFF5E},
    {eucToUcs, "eucToUcs", 0xA1C2, 0x2225},
    {eucToUcs, "eucToUcs", 0xA1DD, 0xFF0D},
    {eucToUcs, "eucToUcs", 0xA1EF, 0xFFE5},
    {eucToUcs, "eucToUcs", 0xA1F1, 0xFFE0},
    {eucToUcs, "eucToUcs", 0xA2CC, 0x00AC},
    {eucToUcs, "eucToUcs", 0xADA1, 0x2460},
    {eucToUcs, "eucToUcs", 0xA4A2, 0x3042},
    {eucToUcs, "eucToUcs", 0xF4A6, 0x7199},
    {eucToUcs, "eucToUcs", 0x8EA1, 0xFF61},
    {eucToUcs, "eucToUcs", 0x8EDF, 0xFF9F},
    {eucToUcs, "eucToUcs", 0xA5, 0xA5},
    {eucToUcs, "eucToUcs", 0xFF, 0xFF},
    {eucToUcs, "eucToUcs", 0x00, 0},
    // Row-13 codes left to the IBM rows, JIS X 0212 and the rows outside EUC-JP's reach.
    {eucToUcs, "eucToUcs", 0xADB5, 0},
    {eucToUcs, "eucToUcs", 0xADBE, 0},
    {eucToUcs, "eucToUcs", 0xADE2, 0},
    {eucToUcs, "eucToUcs", 0xADFA, 0},
    {eucToUcs, "eucToUcs", 0xA2AF, 0},
    {eucToUcs, "eucToUcs", 0x8FA2, 0},
    {eucToUcs, "eucToUcs", 0xA9A1, 0},
    {eucToUcs, "eucToUcs", 0xF5A1, 0},
    {eucToUcs, "eucToUcs", 0x8EE0, 0},

    // Largest code wins among duplicates.
    {ucsToSjis, "ucsToSjis", 0xFFE2, 0xFA54},
    {ucsToSjis, "ucsToSjis", 0x2160, 0xFA4A},
    {ucsToSjis, "ucsToSjis", 0x2252, 0x8790},
    {ucsToSjis, "ucsToSjis", 0x3042, 0x82A0},
    {ucsToSjis, "ucsToSjis", 0x00A5, 0xA5},
    {ucsToSjis, "ucsToSjis", 0x005C, 0x5C},
    {ucsToSjis, "ucsToSjis", 0x00A7, 0x8198},
    {ucsToSjis, "ucsToSjis", 0x00A8, 0x814E},
    {ucsToSjis, "ucsToSjis", 0x00B0, 0x818B},
    {ucsToSjis, "ucsToSjis", 0x00B1, 0x817D},
    {ucsToSjis, "ucsToSjis", 0x00B4, 0x814C},
    {ucsToSjis, "ucsToSjis", 0x00B6, 0x81F7},
    {ucsToSjis, "ucsToSjis", 0x00D7, 0x817E},
    {ucsToSjis, "ucsToSjis", 0x00F7, 0x8180},
    {ucsToSjis, "ucsToSjis", 0xFF61, 0xA1},
    {ucsToSjis, "ucsToSjis", 0xFF9F, 0xDF},
    {ucsToSjis, "ucsToSjis", 0xE757, 0xF9FC},
    {ucsToSjis, "ucsToSjis", 0x2016, 0},
    {ucsToSjis, "ucsToSjis", 0x2212, 0},
    {ucsToSjis, "ucsToSjis", 0x301C, 0},
    {ucsToSjis, "ucsToSjis", 0x0000, 0},

    {ucsToEuc, "ucsToEuc", 0x2252, 0xADF0},
    {ucsToEuc, "ucsToEuc", 0x2016, 0xA1C2},
    {ucsToEuc, "ucsToEuc", 0x2225, 0xA1C2},
    {ucsToEuc, "ucsToEuc", 0x2212, 0xA1DD},
    {ucsToEuc, "ucsToEuc", 0xFF0D, 0xA1DD},
    {ucsToEuc, "ucsToEuc", 0x301C, 0xA1C1},
    {ucsToEuc, "ucsToEuc", 0xFF5E, 0xA1C1},
    {ucsToEuc, "ucsToEuc", 0x00A2, 0xA1F1},
    {ucsToEuc, "ucsToEuc", 0xFFE0, 0xA1F1},
    {ucsToEuc, "ucsToEuc", 0x00A3, 0xA1F2},
    {ucsToEuc, "ucsToEuc", 0xFFE1, 0xA1F2},
    {ucsToEuc, "ucsToEuc", 0x00A7, 0xA1F8},
    {ucsToEuc, "ucsToEuc", 0x00A8, 0xA1AF},
    {ucsToEuc, "ucsToEuc", 0x00AC, 0xA2CC},
    {ucsToEuc, "ucsToEuc", 0x00B0, 0xA1EB},
    {ucsToEuc, "ucsToEuc", 0x00B1, 0xA1DE},
    {ucsToEuc, "ucsToEuc", 0x00B4, 0xA1AD},
    {ucsToEuc, "ucsToEuc", 0x00B6, 0xA2F9},
    {ucsToEuc, "ucsToEuc", 0x00D7, 0xA1DF},
    {ucsToEuc, "ucsToEuc", 0x00F7, 0xA1E0},
    {ucsToEuc, "ucsToEuc", 0x00A5, 0xA5},
    {ucsToEuc, "ucsToEuc", 0xFF61, 0x8EA1},
    {ucsToEuc, "ucsToEuc", 0xFF9F, 0x8EDF},
    {ucsToEuc, "ucsToEuc", 0x2460, 0xADA1},
    {ucsToEuc, "ucsToEuc", 0xFFE2, 0},
    {ucsToEuc, "ucsToEuc", 0xE000, 0},
    {ucsToEuc, "ucsToEuc", 0x2170, 0},
};

INSTANTIATE_TEST_SUITE_P(All, TellingRows, ::testing::ValuesIn(kRows));

// glibc's CP932 converter is a second, independent source of the same Microsoft mapping.
TEST(CodeTables, ShiftJisPairsMatchIconvCp932)
{
    // iconv_open takes the target encoding first. Naming the byte order keeps a byte order mark
    // out of the output, which would upset the two-byte length test below.
    iconv_t cd = iconv_open("UTF-16LE", "CP932");
    ASSERT_NE(cd, iconv_t(-1)) << "glibc has no CP932 converter";
    unsigned checked = 0;
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        // 0xA0 to 0xDF are single bytes in Shift_JIS, not lead bytes. That leaves 31 leads from
        // 0x81 to 0x9F and 29 from 0xE0 to 0xFC.
        if (lead >= 0xA0 && lead < 0xE0)
            continue;
        // The range deliberately includes 0x7F, which is no valid trail byte: for such pairs both
        // sides have to agree on "no mapping".
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            char in[2] = {char(lead), char(trail)};
            unsigned char outBuf[8];
            // iconv advances these pointers and lowers the counts as it converts, so they are set
            // up anew for each pair.
            char* inp = in;
            char* outp = reinterpret_cast<char*>(outBuf);
            size_t inLeft = 2, outLeft = sizeof outBuf;
            // Null buffers put the converter back into its initial state, so a pair that failed
            // cannot influence the next one.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            size_t r = iconv(cd, &inp, &inLeft, &outp, &outLeft);
            uint16_t expected = 0;
            // Only a pair that is consumed whole and yields exactly one UTF-16 unit counts as
            // mapped; anything else leaves 0, the table's own "no mapping". For 0x82A0 the output
            // bytes are 0x42 0x30, which combine to 0x3042.
            if (r != size_t(-1) && inLeft == 0 && sizeof outBuf - outLeft == 2)
                expected = uint16_t(outBuf[0] | (outBuf[1] << 8));
            uint16_t code = uint16_t((lead << 8) | trail);
            EXPECT_EQ(sjisToUcs(code), expected) << std::hex << code;
            ++checked;
        }
    }
    iconv_close(cd);
    // 60 leads times 189 trails makes 11340 pairs; the count catches a loop bound that was
    // narrowed by mistake.
    EXPECT_EQ(checked, 60u * 189u);
}

// Every character the Shift_JIS table can send decodes back to itself, apart from the Latin-1
// range whose bytes 0xA1..0xDF read back as half-width kana.
TEST(CodeTables, ShiftJisInverseRoundTrips)
{
    for (unsigned u = 1; u <= 0xFFFF; ++u) {
        uint16_t code = ucsToSjis(uint16_t(u));
        if (!code)
            continue;
        // U+00A5 goes out as the byte 0xA5, which reads back as kana, so it is skipped. Testing
        // `code == u` keeps the others in the range under test: U+00B1 is sent as the pair 0x817D
        // and must round-trip.
        if (code == u && u >= 0xA1 && u <= 0xDF)
            continue;
        EXPECT_EQ(sjisToUcs(code), u) << std::hex << u;
    }
}

// Likewise for EUC-JP, where only the five JIS X 0208 forms share a code with their code page
// 932 counterparts.
TEST(CodeTables, EucJpInverseRoundTrips)
{
    // Each entry holds the character sent, then the one that comes back: U+2212 is sent as 0xA1DD,
    // which decodes to U+FF0D.
    const uint16_t shared[][2] = {
        {0x2016, 0x2225}, {0x2212, 0xFF0D}, {0x301C, 0xFF5E}, {0x00A2, 0xFFE0}, {0x00A3, 0xFFE1}};
    for (unsigned u = 1; u <= 0xFFFF; ++u) {
        uint16_t code = ucsToEuc(uint16_t(u));
        if (!code)
            continue;
        // A character is expected back unchanged unless the list above names its counterpart.
        uint16_t back = u;
        for (const auto& s : shared)
            if (s[0] == u)
                back = s[1];
        EXPECT_EQ(eucToUcs(code), back) << std::hex << u;
    }
}

// Reads the whole file in binary mode, so the comparison sees the exact bytes. A file that cannot
// be opened gives an empty string rather than an error, which callers have to check for.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(CodeTables, GeneratedSourceIsUpToDate)
{
    std::string fresh = std::string(VORN_BINARY_DIR) + "/codetables_regenerated.cpp";
    // The single quotes keep each path one shell argument even if it contains spaces.
    std::string command = "python3 '" + std::string(VORN_SOURCE_DIR) + "/tools/gen_codetables.py' '" + fresh + "'";
    // Anything but 0 means that python3 could not be run or the generator failed; stopping here
    // avoids comparing against a missing or half-written file.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::string committed = readFile(std::string(VORN_SOURCE_DIR) + "/core/codetables.cpp");
    // An unreadable source would otherwise compare equal to an empty regenerated file.
    ASSERT_FALSE(committed.empty());
    // Comparing inside EXPECT_TRUE keeps a mismatch to this one message; EXPECT_EQ would print
    // both files.
    EXPECT_TRUE(readFile(fresh) == committed) << "core/codetables.cpp differs from what tools/gen_codetables.py writes";
    std::remove(fresh.c_str());
}

} // namespace
} // namespace vorn
