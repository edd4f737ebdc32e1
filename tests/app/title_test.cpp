/*
 * Checks the session prefix of the caption and its cut at a NUL.
 */
#include "app/title.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

TEST(Caption, PrefixOnlyWithTwoOrMoreSessions)
{
    EXPECT_EQ(captionText(1, 1, u"sh"), u"sh");
    EXPECT_EQ(captionText(1, 2, u"sh"), u"[1/2] sh");
    EXPECT_EQ(captionText(12, 345, u"\u65e5\u672c"), u"[12/345] \u65e5\u672c");
    EXPECT_EQ(captionText(0, 0, u""), u"");
}

TEST(Caption, TitleEndsAtItsFirstNul)
{
    // The explicit length keeps the NUL and the letters after it; without it the string would
    // already end at ab.
    const std::u16string withNul(u"ab\0cd", 5);
    EXPECT_EQ(captionText(1, 1, withNul), u"ab");
    EXPECT_EQ(captionText(2, 3, withNul), u"[2/3] ab");
}

} // namespace
} // namespace vorn
