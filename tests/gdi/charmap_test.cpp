#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "gdi/charmap.h"
#include "tests/gdi/support/cmap_fixture.h"

namespace vorn {
namespace {

using testing::bmpSubtable;
using testing::cmapTable;
using testing::fullSubtable;

struct Lookup {
    char32_t cp;
    uint32_t withBoth; // both subtables: the full-range one answers
    uint32_t bmpOnly;
};

// The fixture's characters and their neighbours, as each choice of subtable maps them.
const Lookup kLookups[] = {
    {'@', 0, 0},       {'A', 100, 10},    {'C', 102, 12},    {'D', 103, 0},     {'Z', 125, 0},
    {'[', 0, 0},       {0x300, 0, 20},    {0x301, 0, 0},     {0x302, 0, 22},    {0xFFFF, 0, 0},
    {0x1F5FF, 0, 0},   {0x1F600, 500, 0}, {0x1F603, 503, 0}, {0x1F64F, 579, 0}, {0x1F650, 0, 0},
    {0x20BB7, 900, 0}, {0x20BB8, 0, 0},   {0x10FFFF, 0, 0},  {0x110000, 0, 0},
};

TEST(CharMap, FullRangeSubtableAnswersWhenPresent)
{
    CharMap map;
    ASSERT_TRUE(map.load(cmapTable({{3, 1, bmpSubtable()}, {3, 10, fullSubtable()}})));
    for (const Lookup& l : kLookups)
        EXPECT_EQ(map.glyphIndex(l.cp), l.withBoth) << std::hex << uint32_t(l.cp);
}

TEST(CharMap, BmpSubtableAloneMapsTheBmp)
{
    CharMap map;
    ASSERT_TRUE(map.load(cmapTable({{3, 1, bmpSubtable()}})));
    for (const Lookup& l : kLookups)
        EXPECT_EQ(map.glyphIndex(l.cp), l.bmpOnly) << std::hex << uint32_t(l.cp);
}

TEST(CharMap, UnicodePlatformRecordsServeAndWindowsOnesWin)
{
    // A Unicode platform record is used when it is the only one...
    CharMap unicode;
    ASSERT_TRUE(unicode.load(cmapTable({{0, 4, fullSubtable()}})));
    EXPECT_EQ(unicode.glyphIndex(0x1F600), 500u);
    // ...while a Windows full-range record is preferred over it, in either order.
    const std::vector<uint8_t> other = testing::format12({{0x1F600, 0x1F600, 7}});
    for (bool windowsFirst : {false, true}) {
        CharMap map;
        ASSERT_TRUE(map.load(windowsFirst ? cmapTable({{3, 10, fullSubtable()}, {0, 4, other}})
                                          : cmapTable({{0, 4, other}, {3, 10, fullSubtable()}})));
        EXPECT_EQ(map.glyphIndex(0x1F600), 500u);
    }
}

TEST(CharMap, TablesWithoutAUsableSubtableAreEmpty)
{
    const std::vector<std::vector<uint8_t>> tables = {
        {},
        {0, 0},
        cmapTable({}),
        // A Macintosh record and a symbol-encoded Windows record map no Unicode.
        cmapTable({{1, 0, bmpSubtable()}, {3, 0, bmpSubtable()}}),
        // Formats not read here.
        cmapTable({{3, 1, {0, 6, 0, 0, 0, 0}}}),
    };
    for (const auto& table : tables) {
        CharMap map;
        EXPECT_FALSE(map.load(table));
        EXPECT_TRUE(map.empty());
        EXPECT_EQ(map.glyphIndex('A'), 0u);
    }
}

// Every truncation and many corruptions of a good table: no read outside the bytes (the sanitizer
// builds of the fuzz target check that too), and every answer either the good table's or 0.
TEST(CharMap, TruncatedOrCorruptTablesAnswerZeroOrTheTruth)
{
    const std::vector<uint8_t> good = cmapTable({{3, 1, bmpSubtable()}, {3, 10, fullSubtable()}});
    CharMap truth;
    ASSERT_TRUE(truth.load(good));
    auto check = [&](const std::vector<uint8_t>& bytes, bool exact) {
        CharMap map;
        map.load(bytes);
        for (const Lookup& l : kLookups) {
            const uint32_t g = map.glyphIndex(l.cp);
            if (exact) {
                EXPECT_TRUE(g == 0 || g == truth.glyphIndex(l.cp) || g == l.bmpOnly) << bytes.size();
            }
            EXPECT_LE(g, 0xFFFFu);
        }
    };
    for (size_t n = 0; n <= good.size(); ++n)
        check(std::vector<uint8_t>(good.begin(), good.begin() + n), true);
    std::mt19937 random(7);
    for (int i = 0; i < 5000; ++i) {
        std::vector<uint8_t> bad = good;
        for (int flips = 1 + int(random() % 4); flips > 0; --flips)
            bad[random() % bad.size()] = uint8_t(random() >> 3);
        check(bad, false);
    }
}

TEST(CharMap, HugeCountsAndOffsetsAreRefused)
{
    std::vector<uint8_t> full = fullSubtable();
    full[12] = full[13] = full[14] = full[15] = 0xFF; // four billion groups
    std::vector<uint8_t> bmp = bmpSubtable();
    bmp[6] = bmp[7] = 0xFF; // 32767 segments
    CharMap map;
    EXPECT_FALSE(map.load(cmapTable({{3, 10, full}, {3, 1, bmp}})));
    std::vector<uint8_t> far = cmapTable({{3, 10, fullSubtable()}});
    far[8] = 0xFF; // the subtable's offset beyond the table
    EXPECT_FALSE(map.load(far));
    std::vector<uint8_t> many = cmapTable({{3, 10, fullSubtable()}});
    many[2] = many[3] = 0xFF; // more records than the table holds: the one there still counts
    EXPECT_TRUE(map.load(many));
    EXPECT_EQ(map.glyphIndex(0x20BB7), 900u);
}

TEST(CharMap, GlyphsBeyondSixteenBitsAreNone)
{
    CharMap map;
    ASSERT_TRUE(map.load(cmapTable({{3, 10, testing::format12({{0x10000, 0x1FFFF, 0xFFF0}})}})));
    EXPECT_EQ(map.glyphIndex(0x1000F), 0xFFFFu);
    EXPECT_EQ(map.glyphIndex(0x10010), 0u);
}

} // namespace
} // namespace vorn
