/*
 * Checks the colour table for its contents, byte order and sorting, and against a fresh run of its
 * generator. The first three tests need only the table; the last one runs python3 on the system's
 * rgb.txt and skips itself when that file cannot be opened.
 */
#include "config/colornames.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <strings.h>

namespace vorn {
namespace {

std::map<std::string, uint32_t> byName()
{
    std::map<std::string, uint32_t> names;
    for (const ColourName& row : colourNameTable)
        names[row.name] = row.value;
    return names;
}

TEST(ColourNameTableTest, HoldsTheClassicNamesOnce)
{
    std::map<std::string, uint32_t> names = byName();
    // The map keeps one entry per name, so the sizes agree only if no name is repeated.
    EXPECT_EQ(names.size(), kColourNameCount);
    size_t grays = 0, blanks = 0;
    for (const auto& [name, value] : names) {
        grays += name.rfind("gray", 0) == 0 || name.rfind("grey", 0) == 0;
        blanks += name.find(' ') != std::string::npos;
    }
    EXPECT_EQ(blanks, 88u);
    EXPECT_EQ(grays, 202u + 2u); // gray0..100, grey0..100 and the plain gray, grey
    // Each count is 0 or 1, so exactly two of these three names are in the table.
    EXPECT_EQ(names.count("AntiqueWhite4") + names.count("yellow4") + names.count("yellow5"), 2u);
    EXPECT_EQ(names.count("dark grey"), 0u);
    EXPECT_EQ(names.count("web green"), 0u);
}

TEST(ColourNameTableTest, TellingValues)
{
    std::map<std::string, uint32_t> names = byName();
    // Values hold red in the lowest byte: alice blue, usually written F0F8FF, is 0xFFF8F0. Black
    // is 0x010000 and not 0, in line with the last loop, which allows no row the value 0.
    const std::pair<const char*, uint32_t> rows[] = {
        {"alice blue", 0xFFF8F0}, {"AliceBlue", 0xFFF8F0}, {"gray90", 0xE5E5E5},          {"red3", 0x0000CD},
        {"navy", 0x800000},       {"black", 0x010000},     {"gray0", 0x010000},           {"grey0", 0x010000},
        {"white", 0xFFFFFF},      {"gray100", 0xFFFFFF},   {"LightGoldenrod4", 0x4C818B}, {"yellow green", 0x32CD9A},
    };
    for (auto [name, value] : rows) {
        ASSERT_EQ(names.count(name), 1u) << name;
        EXPECT_EQ(names[name], value) << name;
    }
    for (const ColourName& row : colourNameTable)
        EXPECT_NE(row.value, 0u) << row.name;
}

TEST(ColourNameTableTest, SortedWithoutRegardToCase)
{
    // Strictly less, so two names that differ only in case fail as well.
    for (size_t i = 1; i < kColourNameCount; ++i)
        EXPECT_LT(strcasecmp(colourNameTable[i - 1].name, colourNameTable[i].name), 0)
            << colourNameTable[i - 1].name << " / " << colourNameTable[i].name;
    // The space in alice blue sorts before the b of AliceBlue.
    EXPECT_STREQ(colourNameTable[0].name, "alice blue");
    EXPECT_STREQ(colourNameTable[1].name, "AliceBlue");
}

std::string readAll(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ColourNameTableTest, GeneratedSourceIsUpToDate)
{
    const char* rgb = "/usr/share/X11/rgb.txt";
    if (!std::ifstream(rgb))
        GTEST_SKIP() << "no " << rgb << " (package x11-common)";
    std::string out = std::string(VORN_BINARY_DIR) + "/colornames_regenerated.cpp";
    std::string cmd = std::string("python3 ") + VORN_SOURCE_DIR + "/tools/gen_colornames.py " + rgb + " " + out;
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    // Whole files are compared, so a hand edit of the table fails here unless the generator would
    // write the same.
    EXPECT_EQ(readAll(out), readAll(std::string(VORN_SOURCE_DIR) + "/config/colornames.cpp"));
}

} // namespace
} // namespace vorn
