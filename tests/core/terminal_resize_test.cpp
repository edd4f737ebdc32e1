// Terminal::resizeScreens: both screens take the size, whichever is in use.

#include <gtest/gtest.h>

#include "core/terminal.h"

namespace vorn {
namespace {

TEST(ResizeScreens, BothScreensTakeTheSizeWhicheverIsCurrent)
{
    for (bool alternate : {false, true}) {
        Terminal t;
        if (alternate)
            t.setMode('h', MODE_ALTERNATE);
        t.resizeScreens(80, 24);
        // The second size differs from the first in both directions, so a screen that missed this
        // call would still show 80 or 24.
        t.resizeScreens(100, 30);
        for (const Screen* s : {&t.primaryScreen, &t.alternateScreen}) {
            EXPECT_EQ(s->pageW, 100u) << "alternate " << alternate;
            EXPECT_EQ(s->pageH, 30u) << "alternate " << alternate;
            // Row 29 is the last of 30, so this also proves that the added rows exist at the new
            // width.
            EXPECT_EQ(s->pageLine(29)->cells.size(), 100u);
        }
        EXPECT_EQ(t.currentScreen, alternate ? &t.alternateScreen : &t.primaryScreen);
    }
}

} // namespace
} // namespace vorn
