// isWide: the two width sets.

#include <gtest/gtest.h>

#include "core/decoding.h"
#include "core/width.h"

namespace vorn {
namespace {

struct Case {
    char16_t u;
    bool wide;    // cjkWidth off
    bool cjkWide; // cjkWidth on
};

std::ostream& operator<<(std::ostream& os, const Case& c) { return os << "U+" << std::hex << unsigned(c.u); }

class IsWide : public ::testing::TestWithParam<Case> {};

TEST_P(IsWide, BothSettings)
{
    const Case& c = GetParam();
    EXPECT_EQ(isWide(c.u, false), c.wide);
    EXPECT_EQ(isWide(c.u, true), c.cjkWide);
}

const Case kCases[] = {
    {u'a', false, false},   {0x00B1, false, true},  {0x00A1, false, true},  {0x00A2, false, false},
    {0x3000, true, true},   {0x3099, false, false}, {0x309A, false, false}, {0x3098, true, true},
    {0x309B, true, true},   {0x302A, false, false}, {0x302F, false, false}, {0x3029, true, true},
    {0x3030, true, true},   {0x303E, true, true},   {0x303F, false, false}, {0x10FF, false, false},
    {0x1100, true, true},   {0x115F, true, true},   {0x1160, false, false}, {0x2328, false, false},
    {0x2329, true, true},   {0x232A, true, true},   {0x4E00, true, true},   {0xA4CF, true, true},
    {0xA4D0, false, false}, {0xAC00, true, true},   {0xD7A3, true, true},   {0xD7A4, false, false},
    {0xD800, false, false}, {0xDFFF, false, false}, {0xE000, false, true},  {0xF8FF, false, true},
    {0xF900, true, true},   {0xFAFF, true, true},   {0xFB00, false, false}, {0xFE2F, false, false},
    {0xFE30, true, true},   {0xFE6F, true, true},   {0xFE70, false, false}, {0xFF00, true, true},
    {0xFF60, true, true},   {0xFF61, false, false}, {0xFF9F, false, false}, {0xFFE0, true, true},
    {0xFFE6, true, true},   {0xFFE7, false, false}, {0xFFFD, false, true},  {0xFFFF, false, false},
    {0x0391, false, true},  {0x03A2, false, false}, {0x0410, false, true},  {0x044F, false, true},
    {0x2460, false, true},  {0x24EA, false, false}, {0x254B, false, true},  {0x254C, false, false},
    {0x2776, false, true},  {0x277F, false, true},  {0x2780, false, false},
};

INSTANTIATE_TEST_SUITE_P(All, IsWide, ::testing::ValuesIn(kCases));

unsigned countSet(const WidthSet& set)
{
    unsigned n = 0;
    for (unsigned u = 0; u <= 0xFFFF; ++u)
        n += set.contains(char16_t(u));
    return n;
}

// The sizes follow from the ranges: any range lost or widened by one changes them.
TEST(IsWide, SetSizes)
{
    EXPECT_EQ(countSet(wideChars), 42229u);
    EXPECT_EQ(countSet(cjkWideChars), 42229u + 7094u);
    for (unsigned u = 0; u <= 0xFFFF; ++u) {
        if (wideChars.contains(char16_t(u))) {
            ASSERT_TRUE(cjkWideChars.contains(char16_t(u))) << std::hex << u;
        }
    }
}

} // namespace
} // namespace vorn
