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
    const uint16_t ids[kAcceleratorCount] = {kCmdScrollPageUp, kCmdScrollPageDown, kCmdScrollLineUp, kCmdScrollLineDown,
                                             kCmdScrollTop,    kCmdScrollBottom,   kCmdPopupMenu,    kCmdPopupSysMenu,
                                             kCmdPaste,        kCmdNewShell,       kCmdNewShellWin,  kCmdOpenWin,
                                             kCmdCloseWin,     kCmdNextShell,      kCmdPrevShell,    kCmdChangeFont0,
                                             kCmdChangeFont1,  kCmdChangeFont2,    kCmdChangeFont3};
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

} // namespace
} // namespace vorn
