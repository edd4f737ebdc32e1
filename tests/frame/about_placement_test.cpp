#include <gtest/gtest.h>

#include <string>

#include "frame/about.h"

namespace vorn {
namespace {

TEST(AboutPlacement, KeepsTheDialogOnTheWorkArea)
{
    const ScreenArea work{0, 0, 1024, 768};
    const struct {
        int32_t x, y, width, height;
        int32_t expectedX, expectedY;
    } cases[] = {
        {100, 50, 400, 150, 100, 50},   // already inside
        {-30, -12, 400, 150, 0, 0},     // owner near the top-left corner
        {900, 700, 400, 150, 624, 618}, // pulled back from the right and bottom
        {-10, 20, 2000, 1000, 0, 0},    // larger than the area: its top-left corner shows
        {INT32_MAX, INT32_MIN, 400, 150, 624, 0},
    };
    for (const auto& c : cases) {
        int32_t x = c.x, y = c.y;
        keepOnScreen(x, y, c.width, c.height, work);
        EXPECT_EQ(x, c.expectedX) << c.x << "," << c.y;
        EXPECT_EQ(y, c.expectedY) << c.x << "," << c.y;
    }
}

TEST(AboutPlacement, FollowsAWorkAreaThatDoesNotStartAtZero)
{
    int32_t x = 0, y = 0;
    keepOnScreen(x, y, 400, 150, ScreenArea{0, 40, 1024, 768}); // a taskbar along the top
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 40);
}

TEST(AboutLicence, IsTheMitNoticeWithCrLfBreaks)
{
    std::u16string text(kAboutLicence);
    EXPECT_EQ(text.rfind(u"Copyright (c) 2026 The vorn developers\r\n", 0), 0u);
    EXPECT_NE(text.find(u"MIT License"), std::u16string::npos);
    EXPECT_NE(text.find(u"THE SOFTWARE IS PROVIDED \"AS IS\""), std::u16string::npos);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n') {
            EXPECT_TRUE(i > 0 && text[i - 1] == u'\r') << "bare LF at " << i;
        }
    }
}

} // namespace
} // namespace vorn
