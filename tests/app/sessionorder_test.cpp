#include "app/sessionorder.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

TEST(FindHidden, ForwardAndBackwardAroundTheCurrentSession)
{
    // S1 hidden, S2 shown (current), S3 hidden.
    const std::vector<bool> hidden = {true, false, true};
    EXPECT_EQ(findHiddenIndex(hidden, 1, false), 2u);
    EXPECT_EQ(findHiddenIndex(hidden, 1, true), 0u);
}

TEST(FindHidden, WrapsAndNeverGivesTheCurrentSession)
{
    // S3 current, only S1 hidden.
    const std::vector<bool> onlyFirst = {true, false, false};
    EXPECT_EQ(findHiddenIndex(onlyFirst, 2, false), 0u);
    EXPECT_EQ(findHiddenIndex(onlyFirst, 2, true), 0u);
    // S1 current and only S3 hidden: backward wraps to the end.
    const std::vector<bool> onlyLast = {false, false, true};
    EXPECT_EQ(findHiddenIndex(onlyLast, 0, true), 2u);
    // Nothing else hidden, even when current itself were marked so.
    const std::vector<bool> self = {false, true, false};
    EXPECT_EQ(findHiddenIndex(self, 1, false), kNoSession);
    EXPECT_EQ(findHiddenIndex(self, 1, true), kNoSession);
    EXPECT_EQ(findHiddenIndex({}, 0, false), kNoSession);
}

TEST(FindHidden, AnUnlistedCurrentSearchesTheWholeList)
{
    const std::vector<bool> hidden = {false, true, true};
    EXPECT_EQ(findHiddenIndex(hidden, kNoSession, false), 1u);
    EXPECT_EQ(findHiddenIndex(hidden, kNoSession, true), 2u);
}

TEST(Successor, NearestBeforeThenAfterThenNone)
{
    // S1, S2, S3 with S2 (position 1) ended; the list is now S1, S3.
    EXPECT_EQ(successorIndex({true, true}, 1), 0u);  // S1 and S3 hidden: S1
    EXPECT_EQ(successorIndex({false, true}, 1), 1u); // only S3 hidden: S3
    EXPECT_EQ(successorIndex({false, false}, 1), kNoSession);
    EXPECT_EQ(successorIndex({}, 0), kNoSession);          // the only session ended
    EXPECT_EQ(successorIndex({false, true, true}, 0), 1u); // the first ended: the one now in its place
}

} // namespace
} // namespace vorn
