/*
 * Checks that 64-bit values are clamped to the int32 range: values inside it, both ends included,
 * pass unchanged, and one step beyond either end already stops there.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "window/saturate.h"

namespace vorn {
namespace {

TEST(Saturate, ValuesBeyondInt32StopAtItsEnds)
{
    const struct {
        int64_t in;
        int32_t out;
    } cases[] = {
        {0, 0},
        {-1, -1},
        {INT32_MAX, INT32_MAX},
        {INT32_MIN, INT32_MIN},
        {int64_t(INT32_MAX) + 1, INT32_MAX},
        {int64_t(INT32_MIN) - 1, INT32_MIN},
        {INT64_MAX, INT32_MAX},
        {INT64_MIN, INT32_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(saturateInt32(c.in), c.out) << c.in;
}

} // namespace
} // namespace vorn
