/*
 * Checks which text and background colour a run of cells is drawn with, given its attributes, its
 * own colours and the screen state. Two parameterised suites share one pattern: testSet builds a
 * colour set with the three attribute-colour modes as the row asks, chooseRunColours makes the
 * choice, and the result is compared with the row. The first suite gives cell colours as palette
 * indices; the second uses CellColour values, which add direct colours and the default, and also
 * covers dim. Expected colours are either literal or a marked palette index that the test body
 * looks up.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/colours.h"
#include "core/screen.h"

namespace vorn {
namespace {

// Recognisable colours for the entries that the choice can pick.
constexpr Colour kFg = 0x111111, kBg = 0xEEEEEE;
constexpr Colour kBD = 0x0000FF, kUL = 0x00AA00, kRV = 0xAA0000;

// The palette must be built first, because buildPalette also fills in the named colours and the
// modes and would overwrite the test values. The cursor and selection colours are small distinct
// numbers, so a wrong result shows at once which pair was picked.
ColourSet testSet(bool bdMode, bool ulMode, bool rvMode)
{
    ColourSet set;
    buildPalette(set);
    set.foreground = kFg;
    set.background = kBg;
    set.cursorText = 0x000101;
    set.cursorColor = 0x000202;
    set.imeCursorText = 0x000303;
    set.cursorImeColor = 0x000404;
    set.selectText = 0x000505;
    set.selectColor = 0x000606;
    set.colorBD = kBD;
    set.colorUL = kUL;
    set.colorRV = kRV;
    set.colorBDMode = bdMode;
    set.colorULMode = ulMode;
    set.colorRVMode = rvMode;
    return set;
}

// Palette entries by index, resolved against the built palette in the test body.
constexpr Colour P(int i) { return 0x80000000u | static_cast<Colour>(i); }

struct ChoiceCase {
    // This becomes the last part of the gtest name, so it must be unique within the table and hold
    // only letters, digits or underscores.
    const char* name;
    bool bdMode, ulMode, rvMode;
    uint16_t key;
    // These count only when the key carries ATTR_FG or ATTR_BG; rows without the flag leave them
    // at 0.
    uint8_t fg, bg;
    uint32_t flags;
    Colour text, back;
    // True when the run has a background of its own, is reversed, is selected or lies under a
    // shown cursor. It does not follow from the colour: "mode5Sgr7" ends on kBg and is still
    // opaque, while "mode5" is drawn on kFg and is not.
    bool opaque;
};

class ChooseRunColoursByIndex : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseRunColoursByIndex, Table)
{
    const ChoiceCase& c = GetParam();
    ColourSet set = testSet(c.bdMode, c.ulMode, c.rvMode);
    // Real colours use only the low 24 bits, so the top bit is free to mark an index: 0x80000009
    // means palette entry 9.
    auto resolve = [&](Colour v) { return (v & 0x80000000u) ? set.palette[v & 0xFF] : v; };
    RunColours got = chooseRunColours(set, c.key, c.fg, c.bg, c.flags);
    EXPECT_EQ(got.text, resolve(c.text)) << std::hex << got.text;
    EXPECT_EQ(got.back, resolve(c.back)) << std::hex << got.back;
    EXPECT_EQ(got.opaque, c.opaque);
}

constexpr uint16_t B = ATTR_BOLD, U = ATTR_UNDERLINE, R = ATTR_REVERSE, F = ATTR_FG, G = ATTR_BG;
constexpr uint32_t VIS = RENDER_CURSOR_VISIBLE, IME = RENDER_IME_OPEN, REV = RENDER_REVERSE_VIDEO;

// A shown cursor beats the selection, which beats the cell's colours; a hidden cursor changes
// nothing. Bold comes before the mode checks and turns 1 to 9 or 4 to 12, so
// "ulModeBoldSgr34Brightened" is no longer basic and escapes colorUL. Reverse swaps the two
// colours, but in colorRVMode nothing is swapped: the background becomes kRV when the foreground
// is default, or is basic with no background set. Reverse video exchanges only the default
// colours, so P(1) stays in "mode5Sgr41", and the reverse attribute on top swaps them back.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseRunColoursByIndex,
    ::testing::Values(
        ChoiceCase{"plain", false, false, false, 0, 0, 0, VIS, kFg, kBg, false},
        ChoiceCase{"blinkHasNoColour", false, false, false, ATTR_BLINK, 0, 0, VIS, kFg, kBg, false},
        ChoiceCase{"cursorShown", false, false, false, RUN_CURSOR, 0, 0, VIS, 0x000101, 0x000202, true},
        ChoiceCase{"cursorShownIme", false, false, false, RUN_CURSOR | F | G, 3, 4, VIS | IME, 0x000303, 0x000404,
                   true},
        ChoiceCase{"cursorHidden", false, false, false, RUN_CURSOR, 0, 0, 0, kFg, kBg, false},
        ChoiceCase{"cursorHiddenKeepsCellColours", false, false, false, RUN_CURSOR | F | G, 3, 4, IME, P(3), P(4),
                   true},
        ChoiceCase{"cursorHiddenInSelection", false, false, false, RUN_CURSOR | RUN_SELECTED, 0, 0, 0, 0x000505,
                   0x000606, true},
        ChoiceCase{"cursorShownInSelection", false, false, false, RUN_CURSOR | RUN_SELECTED, 0, 0, VIS, 0x000101,
                   0x000202, true},
        ChoiceCase{"selectedOverColours", false, false, false, RUN_SELECTED | F | G | R, 1, 2, VIS, 0x000505, 0x000606,
                   true},
        ChoiceCase{"sgr31", false, false, false, F, 1, 0, 0, P(1), kBg, false},
        ChoiceCase{"sgr41", false, false, false, G, 0, 1, 0, kFg, P(1), true},
        ChoiceCase{"boldBrightensBasic", false, false, false, B | F, 1, 0, 0, P(9), kBg, false},
        ChoiceCase{"boldKeepsBright", false, false, false, B | F, 9, 0, 0, P(9), kBg, false},
        ChoiceCase{"boldKeeps256", false, false, false, B | F, 100, 0, 0, P(100), kBg, false},
        // colorBDMode
        ChoiceCase{"bdModeBold", true, false, false, B, 0, 0, 0, kBD, kBg, false},
        ChoiceCase{"bdModeBoldSgr31", true, false, false, B | F, 1, 0, 0, P(9), kBg, false},
        ChoiceCase{"bdModeWinsOverUl", true, true, false, B | U, 0, 0, 0, kBD, kBg, false},
        ChoiceCase{"bdModeBoldColouredNoUl", true, true, false, B | U | F, 4, 0, 0, P(12), kBg, false},
        // colorULMode
        ChoiceCase{"ulMode", false, true, false, U, 0, 0, 0, kUL, kBg, false},
        ChoiceCase{"ulModeSgr34", false, true, false, U | F, 4, 0, 0, kUL, kBg, false},
        ChoiceCase{"ulModeSgr94", false, true, false, U | F, 12, 0, 0, P(12), kBg, false},
        ChoiceCase{"ulModeSgr34WithBackground", false, true, false, U | F | G, 4, 2, 0, P(4), P(2), true},
        ChoiceCase{"ulModeBoldSgr34Brightened", false, true, false, B | U | F, 4, 0, 0, P(12), kBg, false},
        // reverse attribute
        ChoiceCase{"sgr7", false, false, false, R, 0, 0, 0, kBg, kFg, true},
        ChoiceCase{"sgr7Coloured", false, false, false, R | F | G, 1, 2, 0, P(2), P(1), true},
        ChoiceCase{"rvModeSgr7", false, false, true, R, 0, 0, 0, kFg, kRV, true},
        ChoiceCase{"rvModeBasicFg", false, false, true, R | F, 3, 0, 0, P(3), kRV, true},
        ChoiceCase{"rvModeBrightFgUnchanged", false, false, true, R | F, 11, 0, 0, P(11), kBg, true},
        ChoiceCase{"rvModeBoldFgUnchanged", false, false, true, R | B | F, 3, 0, 0, P(11), kBg, true},
        ChoiceCase{"rvModeWithBackgroundUnchanged", false, false, true, R | F | G, 3, 5, 0, P(3), P(5), true},
        // reverse video (mode 5)
        ChoiceCase{"mode5", false, false, false, 0, 0, 0, REV, kBg, kFg, false},
        ChoiceCase{"mode5Sgr41", false, false, false, G, 0, 1, REV, kBg, P(1), true},
        ChoiceCase{"mode5Sgr7", false, false, false, R, 0, 0, REV, kFg, kBg, true}),
    [](const ::testing::TestParamInfo<ChoiceCase>& p) { return std::string(p.param.name); });

// Direct colours and dim: the same rule, a direct colour drawn exactly and treated by bold and the
// three attribute-colour modes as an index beyond the eight basic colours.
struct DirectCase {
    const char* name;
    bool bdMode, ulMode, rvMode;
    uint16_t key;
    // Rows put N wherever the key lacks the matching ATTR_FG or ATTR_BG.
    CellColour fg, bg;
    uint32_t flags;
    Colour text, back;
    bool opaque;
};

class ChooseRunColours : public ::testing::TestWithParam<DirectCase> {};

// The same comparison as in the index suite, but the cell colours go in as CellColour, so direct
// and indexed values can be mixed in one table.
TEST_P(ChooseRunColours, Table)
{
    const DirectCase& c = GetParam();
    ColourSet set = testSet(c.bdMode, c.ulMode, c.rvMode);
    auto resolve = [&](Colour v) { return (v & 0x80000000u) ? set.palette[v & 0xFF] : v; };
    RunColours got = chooseRunColours(set, c.key, c.fg, c.bg, c.flags);
    EXPECT_EQ(got.text, resolve(c.text)) << std::hex << got.text;
    EXPECT_EQ(got.back, resolve(c.back)) << std::hex << got.back;
    EXPECT_EQ(got.opaque, c.opaque);
}

constexpr uint16_t M = ATTR_DIM;
constexpr CellColour N = kDefaultColour;
// Takes red, green, blue, while the expected Colour has blue on top: D(12, 34, 56) is drawn as
// 0x38220C.
constexpr CellColour D(uint8_t r, uint8_t g, uint8_t b) { return directColour(r, g, b); }
constexpr CellColour X(uint8_t i) { return indexedColour(i); }

// Dim moves the text halfway to the background and leaves the background alone: 0x11 and 0xEE are
// 17 and 238, whose half sum is 127, or 0x7F. In "dimDirectOnDirect" red 200 over 0 gives 100 and
// blue 0 over 100 gives 50, hence 0x320064. Dim works on the colours left after reverse, and a
// shown cursor is exempt. "rvModeDirectBackgroundOnly" shows that a default foreground takes kRV
// even when the cell has its own background.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseRunColours,
    ::testing::Values(
        DirectCase{"directForeground", false, false, false, F, D(12, 34, 56), N, 0, 0x38220C, kBg, false},
        DirectCase{"directBackground", false, false, false, G, N, D(200, 100, 0), 0, kFg, 0x0064C8, true},
        DirectCase{"directBlackIsNeverZero", false, false, false, F, D(0, 0, 0), N, 0, 0x010000, kBg, false},
        DirectCase{"boldDoesNotBrightenDirect", false, false, false, B | F, D(1, 2, 3), N, 0, 0x030201, kBg, false},
        DirectCase{"boldBrightensIndexed", false, false, false, B | F, X(1), N, 0, P(9), kBg, false},
        DirectCase{"bdModeKeepsDirect", true, false, false, B | F, D(1, 2, 3), N, 0, 0x030201, kBg, false},
        DirectCase{"ulModeKeepsDirect", false, true, false, U | F, D(1, 2, 3), N, 0, 0x030201, kBg, false},
        DirectCase{"rvModeLeavesDirect", false, false, true, R | F, D(1, 2, 3), N, 0, 0x030201, kBg, true},
        DirectCase{"rvModeDirectBackgroundOnly", false, false, true, R | G, N, D(1, 2, 3), 0, kFg, kRV, true},
        DirectCase{"reverseSwapsDirect", false, false, false, R | F | G, D(1, 2, 3), D(4, 5, 6), 0, 0x060504, 0x030201,
                   true},
        DirectCase{"mode5KeepsDirectBackground", false, false, false, G, N, D(4, 5, 6), REV, kBg, 0x060504, true},
        DirectCase{"selectedOverDirect", false, false, false, RUN_SELECTED | F | G, D(1, 2, 3), D(4, 5, 6), 0, 0x000505,
                   0x000606, true},
        DirectCase{"cursorOverDirect", false, false, false, RUN_CURSOR | F | G, D(1, 2, 3), D(4, 5, 6), VIS, 0x000101,
                   0x000202, true},
        DirectCase{"dimHalfwayToBackground", false, false, false, M, N, N, 0, 0x7F7F7F, kBg, false},
        DirectCase{"dimDirectOnDirect", false, false, false, M | F | G, D(200, 0, 0), D(0, 0, 100), 0, 0x320064,
                   0x640000, true},
        DirectCase{"dimAfterReverse", false, false, false, M | R, N, N, 0, 0x7F7F7F, kFg, true},
        DirectCase{"dimNotOnTheCursor", false, false, false, M | RUN_CURSOR, N, N, VIS, 0x000101, 0x000202, true}),
    [](const ::testing::TestParamInfo<DirectCase>& p) { return std::string(p.param.name); });

} // namespace
} // namespace vorn
