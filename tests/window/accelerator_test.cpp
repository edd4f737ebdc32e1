#include "window/accelerator.h"

#include <gtest/gtest.h>

#include "config/options.h"
#include "window/commands.h"

#include <array>
#include <set>
#include <vector>

namespace vorn {
namespace {

constexpr uint16_t kVkN = 'N';

class FakeKeys : public KeyState {
public:
    explicit FakeKeys(const std::vector<uint16_t>& sided)
    {
        for (uint16_t k : sided) {
            down.insert(k);
            // The generic key is down whenever one of its sides is.
            if (k == kVkLShift || k == kVkRShift)
                down.insert(kVkShift);
            if (k == kVkLControl || k == kVkRControl)
                down.insert(kVkControl);
            if (k == kVkLMenu || k == kVkRMenu)
                down.insert(kVkMenu);
        }
    }
    bool isDown(uint16_t vk) const override { return down.count(vk) != 0; }
    std::set<uint16_t> down;
};

// The built-in bindings that the cases below exercise, in table order.
const std::array<Accelerator, 7> kTable = {{
    {0x03, kVkPrior, 37120}, // Shift+Page Up
    {0x00, 0, 37152},        // unbound
    {0x01, kVkF10, 37216},   // left Shift+F10
    {0x05, kVkN, 37632},     // left Shift+left Ctrl+N
    {0x04, kVkTab, 37248},   // left Ctrl+Tab
    {0x05, kVkTab, 37264},   // left Shift+left Ctrl+Tab
    {0x00, kVkTab, 11111},   // a later entry on the same key
}};

struct KeyCase {
    const char* what;
    uint16_t vk;
    std::vector<uint16_t> keys;
    uint16_t command;
};

class Match : public testing::TestWithParam<KeyCase> {};

TEST_P(Match, FollowsTheModifierFields)
{
    const KeyCase& c = GetParam();
    EXPECT_EQ(matchAccelerator(kTable.data(), kTable.size(), c.vk, FakeKeys(c.keys)), c.command) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Builtins, Match,
    testing::Values(KeyCase{"Shift+PgUp, left", kVkPrior, {kVkLShift}, 37120},
                    KeyCase{"Shift+PgUp, right", kVkPrior, {kVkRShift}, 37120},
                    KeyCase{"PgUp alone goes to the shell", kVkPrior, {}, 0},
                    KeyCase{"Ctrl+Shift+PgUp: Ctrl must be up", kVkPrior, {kVkLShift, kVkLControl}, 0},
                    KeyCase{"left Shift+F10", kVkF10, {kVkLShift}, 37216},
                    KeyCase{"right Shift+F10 is a key for the shell", kVkF10, {kVkRShift}, 0},
                    KeyCase{"left Ctrl+left Shift+N", kVkN, {kVkLShift, kVkLControl}, 37632},
                    KeyCase{"right Ctrl does not stand for left", kVkN, {kVkLShift, kVkRControl}, 0},
                    KeyCase{"left Ctrl+Tab", kVkTab, {kVkLControl}, 37248},
                    KeyCase{"left Ctrl+Shift+Tab", kVkTab, {kVkLControl, kVkLShift}, 37264},
                    KeyCase{"Ctrl+Alt+Tab matches neither", kVkTab, {kVkLControl, kVkLMenu}, 0},
                    KeyCase{"modifiers 0 want every modifier up", kVkTab, {}, 11111},
                    KeyCase{"an unbound entry never matches key 0", 0, {}, 0}));

TEST(Match, EarlierEntryWins)
{
    const std::array<Accelerator, 2> table = {{{0x03, kVkPrior, 1}, {0x01, kVkPrior, 2}}};
    EXPECT_EQ(matchAccelerator(table.data(), table.size(), kVkPrior, FakeKeys(std::vector<uint16_t>{kVkLShift})), 1);
    EXPECT_EQ(matchAccelerator(table.data(), 0, kVkPrior, FakeKeys(std::vector<uint16_t>{kVkLShift})), 0);
}

// The keys post the ids that onCommand knows, in table order, and every id survives the 0xFFF0
// mask of WM_SYSCOMMAND.
TEST(Builtins, PostTheWindowsCommandIds)
{
    const uint16_t ids[kAcceleratorCount] = {
        kCmdScrollPageUp, kCmdScrollPageDown, kCmdScrollLineUp,  kCmdScrollLineDown, kCmdScrollTop,
        kCmdScrollBottom, kCmdPopupMenu,      kCmdPopupSysMenu,  kCmdPaste,          kCmdNewShell,
        kCmdNewShellWin,  kCmdOpenWin,        kCmdCloseWin,      kCmdNextShell,      kCmdPrevShell,
        kCmdChangeFont0,  kCmdChangeFont1,    kCmdChangeFont2,   kCmdChangeFont3,    kCmdFind,
        kCmdPrevPrompt,   kCmdNextPrompt,     kCmdCopySelection, kCmdCopySelection,  kCmdPaste,
        kCmdZoomIn,       kCmdZoomOut,        kCmdZoomReset};
    const Options options;
    for (size_t i = 0; i < kAcceleratorCount; ++i) {
        EXPECT_EQ(options.accelerators[i].command, ids[i]) << i;
        EXPECT_EQ(ids[i] & 0xF, 0) << i;
    }
}

// The built-in table itself, through the matching rule: left Shift+Insert pastes, right Shift
// does not; Ctrl+Tab and Ctrl+Shift+Tab turn the shells; an unbound entry never matches.
TEST(Builtins, MatchAsBound)
{
    const Options o;
    const auto match = [&](uint16_t vk, std::vector<uint16_t> keys) {
        return matchAccelerator(o.accelerators.data(), o.accelerators.size(), vk, FakeKeys(keys));
    };
    EXPECT_EQ(match(0x2D, {kVkLShift}), kCmdPaste);
    EXPECT_EQ(match(0x2D, {kVkRShift}), 0);
    EXPECT_EQ(match(kVkPrior, {kVkRShift}), kCmdScrollPageUp);
    EXPECT_EQ(match(0x23, {kVkLShift}), kCmdScrollBottom);
    EXPECT_EQ(match(kVkTab, {kVkLControl}), kCmdNextShell);
    EXPECT_EQ(match(kVkTab, {kVkLControl, kVkLShift}), kCmdPrevShell);
    EXPECT_EQ(match(kVkTab, {kVkLControl, kVkLShift, kVkLMenu}), 0);
    EXPECT_EQ(match('W', {kVkLControl, kVkLShift}), kCmdCloseWin);
    EXPECT_EQ(match('N', {kVkLControl}), 0);
    EXPECT_EQ(match(0, {}), 0);
}

// The match against the keys as GetKeyboardState gives them for the message being handled: the
// high bit of a byte is the key's down state, the low bit a toggle that takes no part.
struct SnapshotCase {
    const char* what;
    uint16_t vk;
    std::vector<std::pair<uint16_t, uint8_t>> bytes; // keys whose byte is not 0
    uint16_t command;
};

KeyboardSnapshot snapshotOf(const std::vector<std::pair<uint16_t, uint8_t>>& bytes)
{
    uint8_t state[KeyboardSnapshot::kKeys] = {};
    for (const auto& b : bytes)
        state[b.first] = b.second;
    return KeyboardSnapshot(state);
}

class AtMessageTime : public testing::TestWithParam<SnapshotCase> {};

TEST_P(AtMessageTime, MatchesTheChordAsItWasPressed)
{
    const SnapshotCase& c = GetParam();
    const Options o;
    EXPECT_EQ(matchAccelerator(o.accelerators.data(), o.accelerators.size(), c.vk, snapshotOf(c.bytes)), c.command)
        << c.what;
}

constexpr uint8_t kDown = 0x80, kToggled = 0x01;

INSTANTIATE_TEST_SUITE_P(
    Builtins, AtMessageTime,
    testing::Values(
        // Shift+Ctrl+N pressed and released while the window was busy: its key-down still carries
        // the chord, though every key is up by the time the message is handled.
        SnapshotCase{"chord released before handling",
                     'N',
                     {{kVkShift, kDown}, {kVkLShift, kDown}, {kVkControl, kDown}, {kVkLControl, kDown}},
                     kCmdNewShell},
        SnapshotCase{
            "the same chord with Caps Lock on",
            'N',
            {{kVkShift, kDown}, {kVkLShift, kDown}, {kVkControl, kDown}, {kVkLControl, kDown}, {0x14, kToggled}},
            kCmdNewShell},
        SnapshotCase{
            "down and toggled",
            'W',
            {{kVkShift, kDown | kToggled}, {kVkLShift, kDown | kToggled}, {kVkControl, kDown}, {kVkLControl, kDown}},
            kCmdCloseWin},
        SnapshotCase{"a key whose chord was never pressed", 'N', {}, 0},
        SnapshotCase{
            "Ctrl alone at message time: a key for the shell", 'N', {{kVkControl, kDown}, {kVkLControl, kDown}}, 0},
        SnapshotCase{"a toggle bit is not a key held down",
                     'N',
                     {{kVkShift, kToggled}, {kVkLShift, kToggled}, {kVkControl, kDown}, {kVkLControl, kDown}},
                     0},
        SnapshotCase{"right Ctrl does not stand for left",
                     'N',
                     {{kVkShift, kDown}, {kVkLShift, kDown}, {kVkControl, kDown}, {kVkRControl, kDown}},
                     0},
        SnapshotCase{
            "right Shift+Page Up: either side", kVkPrior, {{kVkShift, kDown}, {kVkRShift, kDown}}, kCmdScrollPageUp},
        SnapshotCase{"right Shift+Insert is no paste", 0x2D, {{kVkShift, kDown}, {kVkRShift, kDown}}, 0},
        SnapshotCase{"Alt held at message time spoils Ctrl+Tab",
                     kVkTab,
                     {{kVkControl, kDown}, {kVkLControl, kDown}, {kVkMenu, kDown}, {kVkLMenu, kDown}},
                     0}));

TEST(AtMessageTime, NoKeyBeyondTheTableIsDown)
{
    const KeyboardSnapshot none;
    EXPECT_FALSE(none.isDown(kVkShift));
    EXPECT_FALSE(snapshotOf({{0xFF, kDown}}).isDown(0x1FF));
    EXPECT_TRUE(snapshotOf({{0xFF, kDown}}).isDown(0xFF));
}

} // namespace
} // namespace vorn
