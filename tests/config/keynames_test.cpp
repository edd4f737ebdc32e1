/*
 * Pins down keyNameTable: its first and last rows, the order of two rows with one code, a sample
 * of codes by name, and the number of distinct codes.
 */
#include "config/keynames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vorn {
namespace {

TEST(KeyNameTableTest, RowsInLookupOrder)
{
    EXPECT_STREQ(keyNameTable[0].name, "Back");
    EXPECT_EQ(keyNameTable[0].keyCode, 0x08);
    EXPECT_STREQ(keyNameTable[kKeyNameCount - 1].name, "LaunchApp2");
    EXPECT_EQ(keyNameTable[kKeyNameCount - 1].keyCode, 0xB7);
    // Esc comes before Escape, so a code prints with the shorter name.
    for (size_t i = 0; i < kKeyNameCount; ++i)
        if (keyNameTable[i].keyCode == 0x1B) {
            // The break matters: going on to the Escape row, which has the same code, would
            // compare it with "Esc" and fail.
            EXPECT_STREQ(keyNameTable[i].name, "Esc");
            EXPECT_STREQ(keyNameTable[i + 1].name, "Escape");
            break;
        }
}

TEST(KeyNameTableTest, TellingCodes)
{
    const std::pair<const char*, uint16_t> rows[] = {
        {"Tab", 0x09},
        {"Junja", 0x17},
        {"Space", 0x20},
        {"Help", 0x2F},
        {"9", 0x39},
        {"A", 0x41},
        {"Z", 0x5A},
        {"Sleep", 0x5F},
        {"Num9", 0x69},
        {"Num/", 0x6F},
        {"F1", 0x70},
        {"F24", 0x87},
        {"NumLock", 0x90},
        {"ShiftL", 0xA0},
        {"AltR", 0xA5},
        {"VolumeUp", 0xAF},
        {"MediaPlayPause", 0xB3},
    };
    for (auto [name, code] : rows) {
        size_t found = 0;
        // The scan runs on after a match, so a name listed twice fails with found == 2, as a
        // missing one does with 0.
        for (const KeyName& row : keyNameTable)
            if (std::string(row.name) == name) {
                EXPECT_EQ(row.keyCode, code) << name;
                ++found;
            }
        EXPECT_EQ(found, 1u) << name;
    }
    // Only Esc and Escape share a code.
    std::set<uint16_t> codes;
    for (const KeyName& row : keyNameTable)
        codes.insert(row.keyCode);
    // A set keeps one copy of each code, so a single shared pair makes it one smaller than the
    // table.
    EXPECT_EQ(codes.size(), kKeyNameCount - 1);
}

} // namespace
} // namespace vorn
