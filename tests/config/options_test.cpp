/*
 * Checks the option table, the built-in values of Options and its command-line parsing, down to
 * the exact help text. optionTable builds its rows for one Options object, and their parsers write
 * straight into that object. Command lines go through test::parse, which hands back the result
 * along with the captured output, and the two full help listings are compared with files stored
 * under tests/config/data.
 */
#include "config/options.h"
#include "tests/config/support/options_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace vorn {
namespace {

// A file that can't be opened gives an empty string, so it shows up as a mismatch in the caller's
// comparison.
std::string readData(const char* name)
{
    std::ifstream in(std::string(VORN_SOURCE_DIR) + "/tests/config/data/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(OptionTableTest, EveryOptionOnceAndTheEndRow)
{
    Options o;
    std::vector<OptionEntry> table = optionTable(o);
    ASSERT_EQ(table.size(), 102u); // 101 options and the end row
    EXPECT_EQ(table.back().key, nullptr);
    EXPECT_EQ(table.back().shortName, nullptr);
    // With the end row gone, the loop can demand a name, a target, a parser and a formatter of
    // each row left.
    table.pop_back();

    // Keys and short names go into one set, because a resource file accepts either: a short name
    // equal to another option's key would be ambiguous.
    std::set<std::string> names;
    std::set<void*> targets;
    size_t shortNames = 0, booleans = 0;
    for (const OptionEntry& row : table) {
        ASSERT_TRUE(row.key || row.shortName);
        ASSERT_TRUE(row.target && row.parser && row.formatter);
        if (row.key) {
            EXPECT_TRUE(names.insert(row.key).second) << row.key;
        }
        if (row.shortName) {
            EXPECT_TRUE(names.insert(row.shortName).second) << row.shortName;
            ++shortNames;
        }
        // Two rows with one target would overwrite each other's value.
        EXPECT_TRUE(targets.insert(row.target).second);
        booleans += isBooleanOption(row);
    }
    EXPECT_EQ(shortNames, 34u);
    EXPECT_EQ(booleans, 16u);
    // Fixed points in the table's order: a row added or removed ahead of one of them shifts it and
    // fails here.
    EXPECT_STREQ(table[0].key, "font");
    EXPECT_STREQ(table[16].key, "color0");
    EXPECT_STREQ(table[72].shortName, "iconic");
    EXPECT_STREQ(table[73].key, "accelKey_scrollPageUp");
    EXPECT_STREQ(table[91].key, "accelKey_changeFont3");
    EXPECT_STREQ(table[94].key, "accelKey_nextPrompt");
}

TEST(OptionTableTest, RowsWriteTheirOwnRecord)
{
    Options a, b;
    std::vector<OptionEntry> table = optionTable(a);
    for (const OptionEntry& row : table)
        if (row.key && std::string(row.key) == "fontSize2") {
            ASSERT_TRUE(row.parser("30", row.target));
        }
    EXPECT_EQ(a.fontSize[2], 30);
    // b still has the built-in 16, which shows that the rows of a point into a and not into
    // storage shared by all records.
    EXPECT_EQ(b.fontSize[2], 16);
}

TEST(OptionsTest, BuiltInValues)
{
    Options o;
    EXPECT_EQ(o.foreground, 0x010000u);
    EXPECT_EQ(o.background, 0xFFFFFFu);
    EXPECT_EQ(o.cursorColor, 0x008000u);
    EXPECT_EQ(o.cursorImeColor, 0x0000A0u);
    EXPECT_EQ(o.selectColor, 0xC0C0C0u);
    EXPECT_EQ(o.color1, 0x0000CDu);
    EXPECT_EQ(o.color7, 0xE5E5E5u);
    EXPECT_EQ(o.color8, 0x4D4D4Du);
    EXPECT_EQ(o.paletteColour(12), 0xFF0000u);
    EXPECT_EQ(o.paletteColour(15), 0xFFFFFFu);
    EXPECT_EQ(o.multichar_encoding, 1);
    EXPECT_EQ(o.multichar_mixdisp, 7);
    EXPECT_EQ(o.scrollRight, 1);
    EXPECT_EQ(o.scrollTtyKeypress, 1);
    EXPECT_EQ(o.cjkWidth, 1);
    EXPECT_EQ(o.saveLines, 1000);
    EXPECT_EQ(o.className, "Vorn");
    EXPECT_EQ(o.title, "vorn");
    EXPECT_EQ(o.termName, "xterm");
    EXPECT_EQ(o.font[0], "");
    EXPECT_EQ(o.geometry, (Geometry{kNotGiven, kNotGiven, 80, 24}));
    EXPECT_TRUE(o.command.empty());

    // One pair for each accelerator slot, the command first and then the virtual key. Key 0 marks
    // a slot with no key, and its modifiers below are 0 too. A command may own two slots: 38032 is
    // in slots 8 and 24, with different keys.
    const std::pair<uint16_t, uint16_t> keys[kAcceleratorCount] = {
        {37120, 0x21}, {37136, 0x22}, {37152, 0},    {37168, 0},   {37184, 0x24}, {37200, 0x23}, {37216, 0x79},
        {37232, 0},    {38032, 0x2D}, {37632, 'N'},  {37648, 'M'}, {37664, 'O'},  {37680, 'W'},  {37248, 0x09},
        {37264, 0x09}, {37952, 0},    {37968, 0},    {37984, 0},   {38000, 0},    {37280, 'F'},  {37296, 'Z'},
        {37312, 'X'},  {37584, 'C'},  {37584, 0x2D}, {38032, 'V'}, {37536, 0},    {37552, 0},    {37568, 0},
    };
    // Modifier bits for the same slots. Slots 13 and 14 share key 0x09 and are told apart by the
    // modifiers alone, 4 against 5.
    const uint8_t modifiers[kAcceleratorCount] = {3, 3, 0, 0, 3, 3, 1, 0, 1, 5, 5, 5, 5, 4,
                                                  5, 0, 0, 0, 0, 5, 5, 5, 5, 4, 5, 0, 0, 0};
    for (size_t i = 0; i < kAcceleratorCount; ++i) {
        EXPECT_EQ(o.accelerators[i].command, keys[i].first) << i;
        EXPECT_EQ(o.accelerators[i].virtualKey, keys[i].second) << i;
        EXPECT_EQ(o.accelerators[i].modifiers, modifiers[i]) << i;
    }
}

TEST(OptionsTest, AllocationSizesStaySane)
{
    Options o;
    // Out-of-range numbers are pulled to the nearest limit and still count as success. A negative
    // -sl or -ls becomes 0, while the wheel lines and the title font size may be negative and stop
    // at minus their maximum.
    test::Output r = test::parse(o, {"-sl", "-1", "-fs", "2147483647", "-ls", "-3", "-scrollLines", "99999999",
                                     "-scrollLinesWheel", "-99999999", "-tfs", "-2147483648"});
    ASSERT_TRUE(r.result) << r.err;
    EXPECT_EQ(o.saveLines, 0);
    EXPECT_EQ(o.fontSize[0], kMaxFontSize);
    EXPECT_EQ(o.lineSpace[0], 0);
    EXPECT_EQ(o.scrollLines, kMaxScrollLines);
    EXPECT_EQ(o.scrollLinesWheel, -kMaxWheelLines);
    EXPECT_EQ(o.titleFontSize, -kMaxFontSize);
    // This number doesn't fit in 32 bits; it must end at the upper limit instead of wrapping round
    // to something else.
    ASSERT_TRUE(test::parse(o, {"-sl", "99999999999"}).result);
    EXPECT_EQ(o.saveLines, kMaxSaveLines);
    // Everyday values are kept as they are.
    ASSERT_TRUE(test::parse(o, {"-sl", "10000", "-fs", "0", "-ls", "2", "-scrollLinesWheel", "-3"}).result);
    EXPECT_EQ(o.saveLines, 10000);
    EXPECT_EQ(o.fontSize[0], 0);
    EXPECT_EQ(o.lineSpace[0], 2);
    EXPECT_EQ(o.scrollLinesWheel, -3);
}

TEST(PrintOptionsTest, HelpListsTheShortNames)
{
    Options o;
    test::Output r = test::parse(o, {"-help"});
    EXPECT_FALSE(r.result);
    // Compared byte for byte, so a changed default or column width needs a new help_short.txt as
    // well.
    EXPECT_EQ(r.out, readData("help_short.txt"));
    EXPECT_EQ(r.err, "");
}

TEST(PrintOptionsTest, DoubleDashHelpListsEveryRow)
{
    Options o;
    // The capitals also check that the request is recognised whatever its case.
    test::Output r = test::parse(o, {"--HELP"});
    EXPECT_FALSE(r.result);
    EXPECT_EQ(r.out, readData("help_full.txt"));
}

TEST(PrintOptionsTest, ShowsTheCurrentValues)
{
    Options o;
    // Options ahead of -help are already applied when the listing is printed, so it shows
    // scrollRight as off after +sr, although it is on by default.
    test::Output r = test::parse(o, {"-fn", "Courier New", "-g", "100x30-0+5", "+sr", "-help", "-fs", "bad"});
    EXPECT_FALSE(r.result);
    EXPECT_NE(r.out.find("-fn,      font                    [Courier New]\n"), std::string::npos);
    // The offset must print as -0 and not as +0, so its sign has to survive even for zero.
    EXPECT_NE(r.out.find("-g,       geometry                [100x30-0+5]\n"), std::string::npos);
    EXPECT_NE(r.out.find("-/+sr,    scrollRight             [off]     \n"), std::string::npos);
    EXPECT_EQ(r.err, ""); // arguments after the help request are not looked at
}

} // namespace
} // namespace vorn
