// The link under the pointer while Ctrl is held is drawn with the underlined font: every cell of
// the hyperlink, or the span of the plain URL.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/colours.h"
#include "core/parser.h"
#include "core/render.h"
#include "core/terminal.h"
#include "core/urlscan.h"

namespace vorn {
namespace {

class RowSink final : public RunSink {
public:
    void drawRun(const Run& run) override
    {
        if (run.row != 0)
            return;
        for (uint32_t i = 0; i < run.count; ++i)
            underlined += (run.font == RunFont::underline) ? "U" : "-";
    }
    std::string underlined; // one mark per glyph of row 0
};

class RenderHover : public ::testing::Test {
protected:
    void SetUp() override
    {
        buildPalette(colours);
        t.resizeScreens(16, 3);
        const std::u16string out = u"a\033]8;;http://x\abc\033]8;;\ad ftp://e.f\033[3;1H";
        t.decodedQueue.append(out.data(), out.size());
        feedParser(t);
    }
    std::string draw()
    {
        RowSink sink;
        buildRuns(*t.currentScreen, RunGeometry{8, 16, 0}, colours, RENDER_CURSOR_VISIBLE, sink);
        return sink.underlined;
    }
    Terminal t;
    ColourSet colours;
};

TEST_F(RenderHover, NothingUnderlinedWithoutHover) { EXPECT_EQ(draw(), "-------------"); }

TEST_F(RenderHover, TheHyperlinksCells)
{
    Screen& s = *t.currentScreen;
    s.hoverLink = linkAtCell(s, 1, 0);
    ASSERT_NE(s.hoverLink, 0u);
    // "a", "bc" linked, "d" with the blank after it folded in, then "ftp://e.f".
    EXPECT_EQ(draw(), "-UU----------");
}

TEST_F(RenderHover, ThePlainUrlsSpan)
{
    Screen& s = *t.currentScreen;
    std::u16string url;
    CellSpan span;
    ASSERT_TRUE(urlAtCell(s, 7, 0, url, &span));
    EXPECT_EQ(url, u"ftp://e.f");
    s.hoverUrl = true;
    s.hoverFromX = span.fromX;
    s.hoverFromY = span.fromY;
    s.hoverToX = span.toX;
    s.hoverToY = span.toY;
    EXPECT_EQ(span.fromX, 5u);
    EXPECT_EQ(span.toX, 14u);
    EXPECT_EQ(span.fromY, 0u);
    EXPECT_EQ(span.toY, 0u);
    // The blank after the URL opens a run of its own and is drawn as a space.
    EXPECT_EQ(draw(), "----UUUUUUUUU-");
}

} // namespace
} // namespace vorn
