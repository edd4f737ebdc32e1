/*
 * Checks that an Event carries one signal from one thread to another and that a Thread's end can
 * be waited for. Events are set and waited on directly, or through their descriptors with
 * waitForAny; the long timeouts only bound a failing run.
 */
#include "platform/event.h"
#include "platform/thread.h"
#include "platform/wait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace vorn {
namespace {

TEST(Event, StartsClearAndResetsItselfWhenTaken)
{
    std::unique_ptr<Event> e(Event::create());
    ASSERT_TRUE(e);
    EXPECT_FALSE(e->wait(0));
    e->set();
    e->set(); // setting twice is still one signal
    EXPECT_TRUE(e->wait(0));
    EXPECT_FALSE(e->wait(0));
}

TEST(Event, WaitEndsWhenAnotherThreadSetsIt)
{
    std::unique_ptr<Event> e(Event::create());
    ASSERT_TRUE(e);
    // A lambda without captures serves as a plain function, so the event travels through the void
    // pointer.
    std::unique_ptr<Thread> t(Thread::start([](void* p) { static_cast<Event*>(p)->set(); }, e.get()));
    ASSERT_TRUE(t);
    EXPECT_TRUE(e->wait(60000));
    EXPECT_TRUE(t->join(60000));
}

TEST(Event, IsWaitedOnTogetherWithOtherDescriptors)
{
    std::unique_ptr<Event> a(Event::create()), b(Event::create());
    ASSERT_TRUE(a && b);
    WaitItem items[2];
    items[0].fd = a->descriptor();
    items[1].fd = b->descriptor();
    EXPECT_EQ(waitForAny(items, 2, 0), 0);
    b->set();
    EXPECT_EQ(waitForAny(items, 2, 1000), 1);
    // The return value alone does not name the item; the ready flags do.
    EXPECT_FALSE(items[0].ready);
    EXPECT_TRUE(items[1].ready);
}

TEST(Thread, JoinReportsWhetherTheRoutineHasReturned)
{
    std::unique_ptr<Event> release(Event::create());
    ASSERT_TRUE(release);
    std::unique_ptr<Thread> t(Thread::start([](void* p) { static_cast<Event*>(p)->wait(60000); }, release.get()));
    ASSERT_TRUE(t);
    // The routine still waits for release, so this join must time out, and the thread must stay
    // joinable for the second one.
    EXPECT_FALSE(t->join(20));
    release->set();
    EXPECT_TRUE(t->join(60000));
}

} // namespace
} // namespace vorn
