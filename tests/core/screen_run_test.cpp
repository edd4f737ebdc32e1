// writeRun stores stretches of printable ASCII eight cells at a time: wherever a character that
// needs more (or a control) falls and wherever the run starts on the row, it leaves what
// writePrintable, one character after the other, leaves.

#include <gtest/gtest.h>

#include "core/support/parser_fixture.h"
#include "core/support/screen_check.h"

namespace vorn::test {
namespace {

// The row, the cursor and the pending wrap.
struct Row {
    std::vector<Cell> cells;
    uint32_t curX, curY;
    bool wrap;
    bool operator==(const Row& o) const
    {
        return cells == o.cells && curX == o.curX && curY == o.curY && wrap == o.wrap;
    }
};

Row rowOf(const Screen& s)
{
    Row r{{}, s.curX, s.curY, s.wrapPending};
    for (uint32_t y = 0; y < s.pageH; ++y)
        for (uint32_t x = 0; x < s.pageW; ++x)
            r.cells.push_back(cellAt(s, x, y));
    return r;
}

TEST(PlainRun, GivesWhatOneCharacterAtATimeGives)
{
    // What may interrupt a run of ASCII: a character of another width or range, DEL, a control, a
    // surrogate pair.
    const std::u16string odd[] = {u"\u00e9", u"\u6f22", u"\u0301", u"\x7f", u"\x1b", u"\n", u"\U0001F600", u"~"};
    const uint32_t width = 30;
    for (const std::u16string& o : odd)
        for (size_t at = 0; at <= 20; ++at)
            for (uint32_t column : {0u, 3u, width - 17, width - 9, width - 8, width - 2, width - 1}) {
                std::u16string text;
                for (size_t i = 0; i < 24; ++i)
                    text += i == at ? o : std::u16string(1, char16_t(u'!' + (i * 5) % 94));
                Screen run, single;
                for (Screen* s : {&run, &single}) {
                    shape(*s, width, 3);
                    s->curAttr = ATTR_BOLD | ATTR_FG;
                    s->curFg = 5;
                    s->setCol(column);
                }
                const size_t taken = run.writeRun(text.data(), text.size(), false);
                size_t i = 0;
                while (i < text.size() && text[i] >= 0x20) {
                    const char16_t u = text[i];
                    if (u >= 0xD800 && u < 0xDC00) {
                        single.writePrintable(0x10000 + ((u - 0xD800u) << 10) + (text[i + 1] - 0xDC00u), false);
                        i += 2;
                    } else {
                        single.writePrintable(u, false);
                        ++i;
                    }
                }
                EXPECT_EQ(taken, i) << "at " << at << " column " << column;
                EXPECT_TRUE(rowOf(run) == rowOf(single)) << "at " << at << " column " << column;
            }
}

} // namespace
} // namespace vorn::test
