/*
 * Checks where homeDirectory gets its answer: from HOME whenever that is set, even to an empty
 * string, and from the user's password entry otherwise. The last test lets a whole option fill
 * read .Xdefaults from a scratch home directory.
 */
#include "config/options.h"
#include "tests/config/support/options_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace vorn {
namespace {

TEST(HomeDirectoryTest, HomeWinsEvenWhenEmpty)
{
    {
        test::ScopedHome home("/some/where");
        EXPECT_EQ(homeDirectory(), "/some/where");
    }
    {
        test::ScopedHome home("");
        EXPECT_EQ(homeDirectory(), "");
    }
}

TEST(HomeDirectoryTest, FallsBackToThePasswordEntryAndSetsHome)
{
    const struct passwd* entry = getpwuid(getuid());
    if (!entry || !entry->pw_dir || !*entry->pw_dir)
        GTEST_SKIP() << "no password entry with a home directory";
    // Copied at once, because getpwuid returns static storage that a later call may overwrite.
    std::string expected = entry->pw_dir;
    test::ScopedHome home(nullptr);
    EXPECT_EQ(homeDirectory(), expected);
    ASSERT_NE(std::getenv("HOME"), nullptr);
    EXPECT_EQ(std::string(std::getenv("HOME")), expected);
}

TEST(HomeDirectoryTest, FillReadsTheFileOfTheHomeDirectory)
{
    test::ScratchDir dir;
    dir.write(".Xdefaults", "*saveLines: 77\n");
    test::ScopedHome home(dir.path());
    Options o;
    EXPECT_TRUE(test::fill(o, {}).result);
    EXPECT_EQ(o.saveLines, 77);
}

} // namespace
} // namespace vorn
