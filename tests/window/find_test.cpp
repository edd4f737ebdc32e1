#include "window/find.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

TEST(FindRequest, UpUnlessDownAndCaseOnlyWhenAsked)
{
    const SearchRequest plain = findRequestOf(0, u"word");
    EXPECT_TRUE(plain.up);
    EXPECT_FALSE(plain.matchCase);
    EXPECT_EQ(plain.text, u"word");
    const SearchRequest both = findRequestOf(kFindDown | kFindMatchCase | 0x400, u"x");
    EXPECT_FALSE(both.up);
    EXPECT_TRUE(both.matchCase);
}

TEST(FindPlacement, BesideTheWindowWhereThereIsRoom)
{
    const PixelRect work{0, 0, 1280, 1024};
    const struct {
        PixelRect window;
        int32_t x, y;
    } cases[] = {
        {{0, 0, 700, 500}, 700, 0},      // right of it
        {{10, 900, 700, 950}, 700, 874}, // right of it, kept on the work area
        {{0, 0, 1200, 500}, 0, 500},     // no room on the right: below
        {{450, 0, 1280, 1000}, 50, 0},   // to the left
        {{0, 400, 1280, 1024}, 0, 250},  // above
        {{0, 0, 1280, 1024}, 880, 0},    // over its top-right corner
    };
    for (const auto& c : cases) {
        const FindPlacement p = placeFindDialog(c.window, work, 400, 150);
        EXPECT_EQ(p.x, c.x) << c.window.left << "," << c.window.top;
        EXPECT_EQ(p.y, c.y) << c.window.left << "," << c.window.top;
    }
}

} // namespace
} // namespace vorn
