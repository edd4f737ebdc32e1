/*
 * Checks how names with lower-case letters are listed, split and given back their spelling after
 * an environment has upper-cased them. The restoring test works on the real environment of the
 * process, so it prepares its variables first and removes myVar at the end.
 */
#include "app/envnames.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vorn {
namespace {

TEST(EnvNames, ListsNamesWithLowerCaseLetters)
{
    // Only the name counts: /bin has lower-case letters too, yet PATH is not listed.
    const char* env[] = {"PATH=/bin", "myVar=1", "noequals", "lower=", "MIXED_a=x=y", "=odd", nullptr};
    EXPECT_EQ(lowerCaseNames(env), "myVar,lower,MIXED_a,");
    const char* none[] = {"HOME=/root", nullptr};
    EXPECT_EQ(lowerCaseNames(none), "");
}

TEST(EnvNames, SplitsIntoNonEmptyNames)
{
    EXPECT_EQ(splitSavedNames("myVar,,lower,"), (std::vector<std::string>{"myVar", "lower"}));
    EXPECT_TRUE(splitSavedNames("").empty());
    EXPECT_TRUE(splitSavedNames(",,").empty());
}

TEST(EnvNames, RestoresTheSpellingOfUpperCasedNames)
{
    setenv("MYVAR", "value", 1);
    unsetenv("myVar");
    unsetenv("OTHERNAME");
    setenv(kSavedNamesVariable, "myVar,otherName,", 1);
    restoreSavedNames();
    ASSERT_NE(std::getenv("myVar"), nullptr);
    EXPECT_STREQ(std::getenv("myVar"), "value");
    EXPECT_EQ(std::getenv("MYVAR"), nullptr);
    EXPECT_EQ(std::getenv("otherName"), nullptr); // its upper-case spelling was not set
    EXPECT_EQ(std::getenv(kSavedNamesVariable), nullptr);
    unsetenv("myVar");
}

} // namespace
} // namespace vorn
