/*
 * Checks which single character a virtual key gives under Shift and Caps Lock on a US layout. Each
 * KeyCase runs as its own test through translateKey, which reports by its result whether there is
 * a character and hands it back through its last argument.
 */
#include "platform/keyboard.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

struct KeyCase {
    unsigned vk;
    bool shift;
    bool caps;
    int expected; // -1: no single character
};

class UsLayout : public ::testing::TestWithParam<KeyCase> {};

TEST_P(UsLayout, TranslatesWithShiftAndCapsLockOnly)
{
    const KeyCase& k = GetParam();
    unsigned char c = 0;
    bool one = translateKey(k.vk, k.shift, k.caps, c);
    // A negative value lies outside what an unsigned char can hold, so it cannot be mistaken for a
    // character; c is not looked at then.
    if (k.expected < 0) {
        EXPECT_FALSE(one);
    } else {
        ASSERT_TRUE(one);
        EXPECT_EQ(c, k.expected);
    }
}

// On a letter Shift and Caps Lock cancel out, so both together give 'a'. Shift picks the upper
// sign on '2' but leaves the space and key 0x61 as they are.
INSTANTIATE_TEST_SUITE_P(Keys, UsLayout,
                         ::testing::Values(KeyCase{'A', false, false, 'a'}, KeyCase{'A', true, false, 'A'},
                                           KeyCase{'A', false, true, 'A'}, KeyCase{'A', true, true, 'a'},
                                           KeyCase{'2', false, false, '2'}, KeyCase{'2', true, false, '@'},
                                           KeyCase{'2', false, true, '2'}, // Caps Lock leaves digits alone
                                           KeyCase{'0', true, false, ')'}, KeyCase{0xBF, false, false, '/'},
                                           KeyCase{0xBF, true, false, '?'}, KeyCase{0xBD, false, false, '-'},
                                           KeyCase{0xDE, true, false, '"'}, KeyCase{0x20, true, false, ' '},
                                           KeyCase{0x0D, false, false, '\r'}, KeyCase{0x09, false, false, '\t'},
                                           KeyCase{0x1B, false, false, 0x1B}, KeyCase{0x61, true, false, '1'},
                                           KeyCase{0x6F, false, false, '/'}, KeyCase{0x14, false, false, -1},
                                           KeyCase{0x5B, false, false, -1}, KeyCase{0xE5, false, false, -1}));

} // namespace
} // namespace vorn
