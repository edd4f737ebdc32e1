/*
 * Four threads add to one plain counter under a shared Lock; an update lost between them would
 * leave the total below 400000.
 */
#include "platform/lock.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace vorn {
namespace {

TEST(Lock, SerialisesThreads)
{
    Lock l;
    long counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 100000; ++i) {
                LockGuard g(l);
                ++counter;
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(counter, 400000);
}

} // namespace
} // namespace vorn
