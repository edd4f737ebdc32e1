// Painting held back while a program synchronises its output, and the limit on how long.

#include "session/syncgate.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

TEST(SyncGate, PaintsAtOnceWhenNotSynchronised)
{
    SyncGate g;
    EXPECT_TRUE(g.paintNow(false, 0));
    EXPECT_TRUE(g.paintNow(false, 5));
    EXPECT_FALSE(g.deferring());
}

TEST(SyncGate, HoldsBackUntilTheModeIsReset)
{
    SyncGate g;
    EXPECT_FALSE(g.paintNow(true, 100));
    EXPECT_TRUE(g.deferring());
    EXPECT_FALSE(g.paintNow(true, 600));
    EXPECT_FALSE(g.limitReached(600));
    EXPECT_EQ(g.waitMs(600), 500u);
    // The reset's own redraw paints at once.
    EXPECT_TRUE(g.paintNow(false, 700));
    EXPECT_FALSE(g.deferring());
    // The next frame starts a wait of its own.
    EXPECT_FALSE(g.paintNow(true, 800));
    EXPECT_EQ(g.waitMs(800), SyncGate::kLimitMs);
}

TEST(SyncGate, PaintsAfterTheLimitWhenTheModeStaysSet)
{
    SyncGate g;
    EXPECT_FALSE(g.paintNow(true, 0));
    EXPECT_FALSE(g.limitReached(999));
    EXPECT_TRUE(g.limitReached(1000));
    // Still set: painted again a limit later, by the timer or by output arriving.
    EXPECT_FALSE(g.paintNow(true, 1500));
    EXPECT_TRUE(g.paintNow(true, 2000));
    EXPECT_TRUE(g.deferring());
}

TEST(SyncGate, TheTimerOfAFinishedWaitPaintsNothingMore)
{
    SyncGate g;
    EXPECT_FALSE(g.paintNow(true, 0));
    EXPECT_TRUE(g.paintNow(false, 10));
    EXPECT_FALSE(g.limitReached(1000));
}

} // namespace
} // namespace vorn
