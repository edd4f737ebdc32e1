/*
 * Pins down how configuration text becomes a typed value and how that value prints again, one
 * group of tests per kind of value. A parser takes the text and a field by reference and returns
 * whether it accepted the text. Tables with refused rows start the field at a marker value, so
 * they can check both outcomes: accepted text gives the expected value, refused text leaves the
 * marker in place. The formatters print one settled spelling, so "Escape" is read but "Esc" comes
 * back.
 */
#include "config/values.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace vorn {
namespace {

using Tokens = std::vector<std::string>;

// A run of delimiters counts as one, and delimiters at either end yield no empty token, so " ,a,,
// b , c," gives three tokens. Comma and blank are the default delimiters; a second argument
// supplies others.
TEST(ListValueTest, SplitsAtRunsOfDelimiters)
{
    EXPECT_EQ(splitList("utf-8, sjis"), (Tokens{"utf-8", "sjis"}));
    EXPECT_EQ(splitList(" ,a,,  b , c,"), (Tokens{"a", "b", "c"}));
    EXPECT_EQ(splitList(""), Tokens{});
    EXPECT_EQ(splitList(" , ,"), Tokens{});
    EXPECT_EQ(splitList("a;b;c", ";"), (Tokens{"a", "b", "c"}));
}

TEST(ListValueTest, JoinsWithCommas)
{
    EXPECT_EQ(joinList({}), "");
    EXPECT_EQ(joinList({"eucj"}), "eucj");
    EXPECT_EQ(joinList({"eucj", "sjis", "utf8"}), "eucj,sjis,utf8");
}

TEST(StringValueTest, EmptyTextIsNotSet)
{
    std::string field = "old";
    EXPECT_TRUE(parseString("Courier New", field));
    EXPECT_EQ(formatString(field), "Courier New");
    // Empty text is accepted and clears the field, unlike the number, colour and border parsers,
    // which refuse it and keep the old value.
    EXPECT_TRUE(parseString("", field));
    EXPECT_EQ(field, "");
    EXPECT_EQ(formatString(field), "");
}

struct IntegerCase {
    const char* text;
    bool ok;
    int32_t value;
};

// Reading stops at the first character that does not fit, so "12abc" is 12, but a sign needs its
// digit right behind it. Decimal saturates: 2147483648 becomes INT32_MAX. Hexadecimal fills the 32
// bits as they are, so 0x80000000 becomes INT32_MIN and 0xFFFFFFFF becomes -1.
TEST(IntegerValueTest, ReadsOneNumber)
{
    const IntegerCase cases[] = {
        {"0x10", true, 16},
        {"0X1f", true, 31},
        {"12abc", true, 12},
        {"abc", false, 0},
        {"", false, 0},
        {"-7", true, -7},
        {"+7", true, 7},
        {"  42", true, 42},
        {"-", false, 0},
        {"- 5", false, 0},
        {"0x", true, 0}, // as "%x" reads it
        {"0xzz", true, 0},
        {"0xFFFFFFFF", true, -1},
        {"0x7FFFFFFF", true, INT32_MAX},
        {"0x80000000", true, INT32_MIN},
        {"0x1FFFFFFFF", true, -1}, // hexadecimal stops at 32 bits
        {"2147483647", true, INT32_MAX},
        {"2147483648", true, INT32_MAX},
        {"99999999999999999999999999", true, INT32_MAX},
        {"-2147483648", true, INT32_MIN},
        {"-99999999999999999999999999", true, INT32_MIN},
    };
    for (const IntegerCase& c : cases) {
        // No row expects 1234, so a parser that writes to the field before refusing the text is
        // caught.
        int32_t field = 1234;
        EXPECT_EQ(parseInteger(c.text, field), c.ok) << c.text;
        EXPECT_EQ(field, c.ok ? c.value : 1234) << c.text;
    }
    EXPECT_EQ(formatInteger(-15), "-15");
    EXPECT_EQ(formatInteger(INT32_MIN), "-2147483648");
}

TEST(BooleanValueTest, OnlyTheTrueWordsAreOn)
{
    for (const char* on : {"true", "TRUE", "on", "On", "yes", "YES", "1"}) {
        // The field starts at the opposite of the expected result here and in the loop below, so a
        // parser that returned true without writing would fail.
        uint8_t field = 0;
        EXPECT_TRUE(parseBoolean(on, field));
        EXPECT_EQ(field, 1) << on;
    }
    // Unknown words are accepted as off, not refused. The whole text has to match, which is why
    // "tru", "onn" and " on" with its leading blank are off.
    for (const char* off : {"false", "off", "no", "0", "", "tru", "onn", "2", " on"}) {
        uint8_t field = 1;
        EXPECT_TRUE(parseBoolean(off, field));
        EXPECT_EQ(field, 0) << off;
    }
    EXPECT_EQ(formatBoolean(1), "on");
    EXPECT_EQ(formatBoolean(0), "off");
}

// The value holds blue in the high byte, then green, then red: "#123456" is 0x563412.
struct ColourCase {
    const char* text;
    bool ok;
    uint32_t value;
};

// The digits after '#' are split into three fields of n = count / 3 digits. A single digit is
// doubled, so "#F80" gives FF, 88, 00 and thus 0x0088FF; longer fields keep their top 8 bits, so
// "#FFFF80800000" gives FF, 80, 00. Pure black is stored as 0x010000, by hex or by name, while
// "#010" with its green part stays 0x001100. Names ignore case.
TEST(ColourValueTest, ParsesHexAndNames)
{
    const ColourCase cases[] = {
        {"#fff", true, 0xFFFFFF},
        {"#FFFFFF", true, 0xFFFFFF},
        {"#000", true, 0x010000},
        {"#000000", true, 0x010000},
        {"#00000000000F", true, 0x010000}, // top 8 bits of 00F are 0
        {"#F80", true, 0x0088FF},
        {"#123456", true, 0x563412},
        {"#FFFF80800000", true, 0x0080FF},
        {"#1234567", true, 0x563412},                              // the digit past 3n is ignored
        {"#abcdefabcdefabcdefabcdef", true, 0xEFCDAB},             // 8-digit fields keep their first two
        {"#0123456789ab0123456789ab0123456789ab", true, 0x010101}, // wider than 32 bits
        {"#FF", false, 0},                                         // fewer than three digits: no field width
        {"#", false, 0},
        {"#F", false, 0},
        {"#GGG", false, 0},
        {"#FFG", false, 0},
        {"#F0G0F0", false, 0},
        {"#010", true, 0x001100},
        {"black", true, 0x010000},
        {"gray0", true, 0x010000},
        {"grey0", true, 0x010000},
        {"Alice Blue", true, 0xFFF8F0},
        {"ALICEBLUE", true, 0xFFF8F0},
        {"alice blue", true, 0xFFF8F0},
        {"aliceblue ", false, 0}, // the command line does not trim
        {"red3", true, 0x0000CD},
        {"navy", true, 0x800000},
        {"white", true, 0xFFFFFF},
        {"GRAY90", true, 0xE5E5E5},
        {"dark grey", false, 0}, // not one of the classic names
        {"", false, 0},
        {"nosuchcolour", false, 0},
    };
    for (const ColourCase& c : cases) {
        uint32_t field = 0x123456;
        EXPECT_EQ(parseColour(c.text, field), c.ok) << c.text;
        EXPECT_EQ(field, c.ok ? c.value : 0x123456u) << c.text;
    }
}

TEST(ColourValueTest, HexFieldsReadLikeFieldWidthConversions)
{
    // A field stops at a non-digit; blanks before a field are skipped.
    uint32_t field = 0;
    // Each field is one digit wide here: 1, 2 and 3 double to 11, 22 and 33, with red in the low
    // byte.
    EXPECT_TRUE(parseColour("#1 2 3", field));
    EXPECT_EQ(field, 0x332211u);
    // A field cut short at ',' leaves the next one nothing to start with.
    EXPECT_FALSE(parseColour("#F8,F8,F8", field));
}

// Several names can share a colour and the first in the table is printed, hence "gray100" for
// 0xFFFFFF although "white" parses to the same value. A colour without a name prints as hex in
// red, green, blue order: 0x0000A0 becomes "#A00000".
TEST(ColourValueTest, FormatsTheFirstNameOrHex)
{
    EXPECT_EQ(formatColour(0xFFFFFF), "gray100");
    EXPECT_EQ(formatColour(0x010000), "black");
    EXPECT_EQ(formatColour(0x008000), "#008000");
    EXPECT_EQ(formatColour(0x0000A0), "#A00000");
    EXPECT_EQ(formatColour(0xCD0000), "blue3"); // before "medium blue"
    EXPECT_EQ(formatColour(0xFFF8F0), "alice blue");
    EXPECT_EQ(formatColour(0xFF0000FF), "red"); // only the low 24 bits count
    // Printing may pick another spelling than the one read, so the round trip compares colours,
    // not texts.
    for (const char* text : {"#123456", "red3", "#C0C0C0", "gray30"}) {
        uint32_t field = 0;
        ASSERT_TRUE(parseColour(text, field));
        uint32_t again = 0;
        ASSERT_TRUE(parseColour(formatColour(field), again)) << text;
        EXPECT_EQ(again, field) << text;
    }
}

struct BorderCase {
    const char* text;
    bool ok;
    Border value;
};

// The first token must be a number, or the text is refused. A later side that is missing or
// unreadable copies the first but keeps its place: "6,x,7" gives 6, 6, 7 and again 6. A fifth
// number is ignored, and each side is clamped to 0 to 1000.
TEST(BorderValueTest, MissingSidesTakeTheFirst)
{
    const BorderCase cases[] = {
        {"3", true, {3, 3, 3, 3}},
        {"2,5", true, {2, 5, 2, 2}},
        {"4 8", true, {4, 8, 4, 4}},
        {"1,2,3,4", true, {1, 2, 3, 4}},
        {"1,2,3,4,5", true, {1, 2, 3, 4}},
        {"6,x,7", true, {6, 6, 7, 6}},
        {"", false, {}},
        {" , ", false, {}},
        {"x,2", false, {}},
        {"-5", true, {0, 0, 0, 0}}, // clamped: the grid stays inside the window
        {"99999999999", true, {1000, 1000, 1000, 1000}},
    };
    const Border untouched{9, 9, 9, 9};
    for (const BorderCase& c : cases) {
        Border field = untouched;
        EXPECT_EQ(parseBorder(c.text, field), c.ok) << c.text;
        EXPECT_EQ(field, c.ok ? c.value : untouched) << c.text;
    }
    EXPECT_EQ(formatBorder(Border{1, 2, 3, 4}), "1,2,3,4");
}

struct EncodingsCase {
    const char* text;
    bool ok;
    uint8_t value;
};

// The bits are sjis 1, eucj 2 and utf8 4, so "utf-8, sjis" is 4 + 1 = 5. They are combined by or:
// naming utf8 twice still gives 4. One unknown name refuses the whole list, and a list without
// names is refused too.
TEST(EncodingsValueTest, ParsesNamesIntoBits)
{
    const EncodingsCase cases[] = {
        {"utf-8, sjis", true, 5}, {"eucj,sjis,utf8", true, 7}, {"EUCJP", true, 2},
        {"ShiftJIS", true, 1},    {"utf8 utf8", true, 4},      {"utf16", false, 0},
        {"", false, 0},           {"sjis,utf16", false, 0},    {", ,", false, 0},
    };
    for (const EncodingsCase& c : cases) {
        // 0x40 lies outside the three encoding bits, so a success must replace the field rather
        // than add bits to it.
        uint8_t field = 0x40;
        EXPECT_EQ(parseEncodings(c.text, field), c.ok) << c.text;
        EXPECT_EQ(field, c.ok ? c.value : 0x40) << c.text;
    }
    // Names print in a fixed order, eucj before sjis, which is not the order of their bits.
    EXPECT_EQ(formatEncodings(7), "eucj,sjis,utf8");
    EXPECT_EQ(formatEncodings(1), "sjis");
    EXPECT_EQ(formatEncodings(6), "eucj,utf8");
}

TEST(ZorderValueTest, OnlyTheFirstCharacterCounts)
{
    // A wanted value of -1 marks text that must be refused. Case does not matter, but a leading
    // blank does, since it is then the first character.
    const std::pair<const char*, int> cases[] = {
        {"top", 1}, {"T", 1}, {"bottom", 2}, {"Bx", 2}, {"normal", 0}, {"n", 0}, {"x", -1}, {"", -1}, {" top", -1},
    };
    for (auto [text, want] : cases) {
        uint8_t field = 7;
        EXPECT_EQ(parseZorder(text, field), want >= 0) << text;
        EXPECT_EQ(field, want >= 0 ? want : 7) << text;
    }
    EXPECT_EQ(formatZorder(1), "top");
    EXPECT_EQ(formatZorder(2), "bottom");
    EXPECT_EQ(formatZorder(0), "normal");
    // A value outside the three known ones still prints, as "normal".
    EXPECT_EQ(formatZorder(9), "normal");
}

// The expected Geometry lists x, y, columns, rows. The printed text is compared only when the
// parse succeeds.
struct GeometryCase {
    const char* text;
    bool ok;
    Geometry value;
    const char* printed;
};

// An offset from the far edge is stored as -n - 1, so "-0" becomes -1 and stays distinct from
// "+0"; "-5" becomes -6 and prints as 5 again. Sizes are held to 1 to 1000 and offsets to -32768
// to 32767, which is why the huge negative offset prints as -32767.
TEST(GeometryValueTest, ParsesAndPrintsBack)
{
    constexpr int32_t N = kNotGiven;
    // Every parse starts from 50x20 at 3,4.
    const GeometryCase cases[] = {
        {"80x24", true, {N, N, 80, 24}, "80x24"},
        {"100", true, {N, N, 100, 20}, "100x20"}, // rows kept
        {"100x", true, {N, N, 100, 1}, "100x1"},
        {"0x0", true, {N, N, 1, 1}, "1x1"},
        {"80x24-0+0", true, {-1, 0, 80, 24}, "80x24-0+0"},
        {"80x24+10-0", true, {10, -1, 80, 24}, "80x24+10-0"},
        {"80x24+10", true, {10, N, 80, 24}, "80x24+10"},
        {"80x24-5-7", true, {-6, -8, 80, 24}, "80x24-5-7"},
        {"80x24+", true, {0, N, 80, 24}, "80x24+0"},
        {"80X24+1+2junk", true, {1, 2, 80, 24}, "80x24+1+2"},
        {"80x24 +1+2", true, {N, N, 80, 24}, "80x24"},
        {"x24", false, {3, 4, 50, 20}, ""},
        {"", false, {3, 4, 50, 20}, ""},
        {"+80x24", false, {3, 4, 50, 20}, ""},
        // Sizes and offsets are held to what a screen can show.
        {"99999999999999999999x99999999999999999999", true, {N, N, 1000, 1000}, "1000x1000"},
        {"80x24+99999999999999999999-99999999999999999999", true, {32767, -32768, 80, 24}, "80x24+32767-32767"},
    };
    for (const GeometryCase& c : cases) {
        // The starting position 3,4 shows that a successful parse without offsets resets x and y
        // to kNotGiven, while "100" keeps the 20 rows. A refused text changes none of the four.
        Geometry field{3, 4, 50, 20};
        EXPECT_EQ(parseGeometry(c.text, field), c.ok) << c.text;
        EXPECT_EQ(field, c.value) << c.text;
        if (c.ok) {
            EXPECT_EQ(formatGeometry(field), c.printed) << c.text;
        }
    }
}

TEST(GeometryValueTest, AnOffsetNeverReadsAsNotGiven)
{
    Geometry field;
    // Stored as -n - 1, this offset would reach INT32_MIN, the lowest int32_t; the clamp keeps it
    // away from that edge.
    ASSERT_TRUE(parseGeometry("80x24-2147483647-2147483647", field));
    EXPECT_NE(field.x, kNotGiven);
    EXPECT_NE(field.y, kNotGiven);
}

// A name is tried before a number, so "0" is the digit key 0x30 while "65" is the code 0x41.
// Numbers keep their low 8 bits: 300 - 256 = 44, which is 0x2C, and -1 becomes 0xFF.
TEST(KeyNameValueTest, NamesAndNumbers)
{
    const std::pair<const char*, int> cases[] = {
        {"PageUp", 0x21}, {"pageup", 0x21}, {"Esc", 0x1B},  {"ESCAPE", 0x1B},     {"a", 0x41},     {"0", 0x30},
        {"Num*", 0x6A},   {"F24", 0x87},    {"0x41", 0x41}, {"65", 0x41},         {"0x1FF", 0xFF}, {"300", 0x2C},
        {"-1", 0xFF},     {"Hyper", -1},    {"", -1},       {"LaunchApp2", 0xB7},
    };
    for (auto [text, want] : cases) {
        // 0x777 does not fit in 8 bits, so no accepted key can produce it.
        uint16_t code = 0x777;
        EXPECT_EQ(parseKeyName(text, code), want >= 0) << text;
        EXPECT_EQ(code, want >= 0 ? want : 0x777) << text;
    }
    EXPECT_EQ(formatKeyName(0x1B), "Esc");
    EXPECT_EQ(formatKeyName(0x21), "PageUp");
    // A code without a name prints as hex, which the parser can read back; code 0 prints as empty
    // text.
    EXPECT_EQ(formatKeyName(0x5E), "0x5E");
    EXPECT_EQ(formatKeyName(0), "");
}

struct AcceleratorCase {
    const char* text;
    bool ok;
    uint8_t modifiers;
    uint16_t key;
    const char* printed;
};

// Left and right have a bit each: shift 1 and 2, ctrl 4 and 8, alt 0x10 and 0x20. A plain name
// sets both, so "ctrl shift" is 12 + 3 = 15, and ShiftL with ShiftR prints as "shift". Of two keys
// the last one wins. Without a key nothing is printed, whatever the modifiers.
TEST(AcceleratorValueTest, ParsesModifiersAndKey)
{
    const AcceleratorCase cases[] = {
        {"ctrl shift PageDown", true, 15, 0x22, "shift,ctrl,PageDown"},
        {"Ctrl,0x41", true, 12, 0x41, "ctrl,A"},
        {"Ctrl,Hyper", false, 0, 0, ""},
        {"F1,F2", true, 0, 0x71, "F2"},
        {"shiftL,ctrlL,N", true, 5, 0x4E, "shiftL,ctrlL,N"},
        {"ShiftR,CtrlR,AltR,Tab", true, 0x2A, 0x09, "shiftR,ctrlR,altR,Tab"},
        {"ShiftL,ShiftR,Alt,Esc", true, 0x33, 0x1B, "shift,alt,Esc"},
        {"Alt,AltL,Escape", true, 0x30, 0x1B, "alt,Esc"},
        {"", true, 0, 0, ""},            // unbinds
        {"shift,ctrl", true, 15, 0, ""}, // modifiers only never match
        {"0x5E", true, 0, 0x5E, "0x5E"},
    };
    for (const AcceleratorCase& c : cases) {
        // The command is not part of the text, so 37120 must survive both success and failure.
        Accelerator field{0x7F, 0x99, 37120};
        EXPECT_EQ(parseAccelerator(c.text, field), c.ok) << c.text;
        EXPECT_EQ(field.command, 37120) << c.text;
        // "Ctrl,Hyper" has a valid modifier before the bad name, so this checks that nothing is
        // stored until the whole text has been read.
        if (!c.ok) {
            EXPECT_EQ(field.modifiers, 0x7F) << c.text;
            EXPECT_EQ(field.virtualKey, 0x99) << c.text;
            continue;
        }
        EXPECT_EQ(field.modifiers, c.modifiers) << c.text;
        EXPECT_EQ(field.virtualKey, c.key) << c.text;
        EXPECT_EQ(formatAccelerator(field), c.printed) << c.text;
    }
}

} // namespace
} // namespace vorn
