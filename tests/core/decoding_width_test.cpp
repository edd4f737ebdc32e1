// Cell widths: the generated table, the CJK setting, and agreement with the C library.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <fstream>
#include <sstream>
#include <string>

#include "core/decoding.h"
#include "core/width.h"

namespace vorn {
namespace {

struct Case {
    uint32_t cp;
    unsigned width;    // cjkWidth off
    unsigned cjkWidth; // cjkWidth on
};

std::ostream& operator<<(std::ostream& os, const Case& c) { return os << "U+" << std::hex << c.cp; }

class CharWidth : public ::testing::TestWithParam<Case> {};

TEST_P(CharWidth, BothSettings)
{
    const Case& c = GetParam();
    EXPECT_EQ(charWidth(c.cp, false), c.width);
    EXPECT_EQ(charWidth(c.cp, true), c.cjkWidth);
    EXPECT_EQ(isWide(c.cp, false), c.width == 2);
    EXPECT_EQ(isWide(c.cp, true), c.cjkWidth == 2);
}

const Case kCases[] = {
    {'a', 1, 1},      {0x00B1, 1, 2},                   // ambiguous: wide only with the CJK setting
    {0x00A1, 1, 2},   {0x00A2, 1, 1},   {0x00AD, 1, 1}, // the soft hyphen is a format character that keeps its cell
    {0x00FC, 1, 2},                                     // ü
    {0x0301, 0, 0},                                     // combining acute accent (Mn)
    {0x0488, 0, 0},                                     // combining Cyrillic hundred thousands sign (Me)
    {0x200B, 0, 0},                                     // zero width space (Cf)
    {0x200D, 0, 0},                                     // zero width joiner
    {0xFE0F, 0, 0},                                     // variation selector 16
    {0x0E31, 0, 0},                                     // Thai vowel sign
    {0x0915, 1, 1},                                     // Devanagari letter
    {0x094D, 0, 0},                                     // Devanagari virama
    {0x1100, 2, 2},                                     // Hangul initial jamo
    {0x115F, 2, 2},   {0x1160, 0, 0},                   // Hangul medial and final jamo
    {0x11FF, 0, 0},   {0xD7B0, 0, 0},   {0xD7FF, 0, 0}, {0x2329, 2, 2}, {0x231A, 2, 2}, // ⌚
    {0x26A1, 2, 2},                                                                     // ⚡
    {0x2705, 2, 2},                                                                     // ✅
    {0x2764, 1, 1},                   // ❤ (text presentation by default)
    {0x3000, 2, 2},   {0x3099, 0, 0}, // combining kana voiced mark
    {0x302A, 0, 0},   {0x303F, 1, 1},   {0x4E00, 2, 2}, {0xAC00, 2, 2}, {0xD7A3, 2, 2}, {0xD800, 1, 1}, // surrogates
    {0xE000, 1, 2},                     // private use: ambiguous
    {0xFF61, 1, 1},                     // half-width katakana
    {0xFFFD, 1, 2},   {0x1F1E6, 1, 1},  // regional indicator
    {0x1F389, 2, 2},                    // 🎉
    {0x1F3FB, 2, 2},                    // emoji modifier
    {0x1F600, 2, 2},                    // 😀
    {0x1D400, 1, 1},                    // mathematical bold A
    {0x20BB7, 2, 2},                    // 𠮷
    {0x2FFFD, 2, 2},                    // unassigned within the wide plane
    {0xE0001, 0, 0},                    // language tag
    {0xE0100, 0, 0},                    // variation selector 17
    {0x10FFFF, 1, 1}, {0x110000, 1, 1}, // beyond Unicode
};

INSTANTIATE_TEST_SUITE_P(All, CharWidth, ::testing::ValuesIn(kCases));

TEST(CharWidth, NamesItsUnicodeVersion) { EXPECT_STREQ(kWidthUnicodeVersion, "15.0.0"); }

// The shell counts with wcwidth: every code point the C library assigns a width to must take as
// many cells here.
TEST(CharWidth, AgreesWithTheCLibrary)
{
    std::string saved = std::setlocale(LC_CTYPE, nullptr);
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    unsigned compared = 0, differ = 0;
    for (uint32_t cp = 0; cp < 0x110000; ++cp) {
        const int w = ::wcwidth(wchar_t(cp));
        if (w < 0)
            continue;
        ++compared;
        if (unsigned(w) != charWidth(cp, false) && ++differ <= 20)
            ADD_FAILURE() << "U+" << std::hex << cp << ": wcwidth " << w << ", here " << charWidth(cp, false);
    }
    std::setlocale(LC_CTYPE, saved.c_str());
    EXPECT_EQ(differ, 0u);
    EXPECT_GT(compared, 140000u) << "the C library assigns far fewer code points than expected";
}

// The one-lookup widths of the Basic Multilingual Plane are the table's, with the ambiguous
// characters of width 1 made wide under the CJK setting, for every code point.
TEST(CharWidth, ThePlaneGivesTheTableWidths)
{
    unsigned differ = 0, madeWide = 0;
    for (uint32_t cp = 0; cp < 0x10000; ++cp) {
        const unsigned base = baseWidth(cp);
        const unsigned cjk = base == 1 && ambiguousChars.contains(char16_t(cp)) ? 2 : base;
        madeWide += cjk != base;
        if ((charWidth(cp, false) != base || charWidth(cp, true) != cjk) && ++differ <= 20)
            ADD_FAILURE() << "U+" << std::hex << cp << ": " << charWidth(cp, false) << " and " << charWidth(cp, true)
                          << ", the table gives " << base << " and " << cjk;
    }
    EXPECT_EQ(differ, 0u);
    EXPECT_GT(madeWide, 6000u); // the private use area alone holds 6400
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(CharWidth, GeneratedSourceIsUpToDate)
{
    std::string fresh = std::string(VORN_BINARY_DIR) + "/widthtable_regenerated.cpp";
    std::string command =
        "python3 '" + std::string(VORN_SOURCE_DIR) + "/tools/gen_width.py' /usr/share/unicode '" + fresh + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::string committed = readFile(std::string(VORN_SOURCE_DIR) + "/core/widthtable.cpp");
    ASSERT_FALSE(committed.empty());
    EXPECT_TRUE(readFile(fresh) == committed) << "core/widthtable.cpp differs from what tools/gen_width.py writes";
    std::remove(fresh.c_str());
}

} // namespace
} // namespace vorn
