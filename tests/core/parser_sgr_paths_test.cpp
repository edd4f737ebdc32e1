// The feed loop reads a lone direct colour (ESC [ 38;2;r;g;b m and 48;2) and the plain reset
// (ESC [ 0 m) on paths of their own.
// Whatever the pen, the sequence and the cut into batches, it leaves exactly what the general
// SGR reader leaves. A leading zero ("038;2;...") sends the same sequence to the general reader.

#include <gtest/gtest.h>

#include "core/support/parser_fixture.h"
#include "core/support/screen_check.h"

namespace vorn::test {
namespace {

// The pen, the style table's size and every page cell with its style.
struct Written {
    uint16_t attr;
    uint8_t fg, bg;
    size_t styleCount;
    std::vector<Cell> cells;
    std::vector<Style> styles;
    bool operator==(const Written& o) const
    {
        return attr == o.attr && fg == o.fg && bg == o.bg && styleCount == o.styleCount && cells == o.cells
               && styles == o.styles;
    }
};

Written written(const Screen& s)
{
    Written w{s.curAttr, s.curFg, s.curBg, s.styles.size(), {}, {s.penStyle()}};
    for (uint32_t y = 0; y < s.pageH; ++y)
        for (uint32_t x = 0; x < s.pageW; ++x) {
            w.cells.push_back(cellAt(s, x, y));
            w.styles.push_back(s.styleOf(w.cells.back()));
        }
    return w;
}

// The same output with every SGR's first parameter written with a leading zero.
std::u16string generalForm(const std::u16string& stream)
{
    std::u16string out;
    for (size_t i = 0; i < stream.size(); ++i) {
        out.push_back(stream[i]);
        if (stream[i] == u'[' && i > 0 && stream[i - 1] == 0x1B && i + 1 < stream.size() && stream[i + 1] >= u'0'
            && stream[i + 1] <= u'9')
            out.push_back(u'0');
    }
    return out;
}

// Pens set first: plain, with attributes, indexed and direct colours, the underline's shapes and
// colour, and a link.
const std::u16string kPens[] = {
    u"",
    u"\033[1;3;7m",
    u"\033[31;42m",
    u"\033[4m",
    u"\033[38;5;200;48;5;17m",
    u"\033[38;2;1;2;3m",
    u"\033[48;2;9;8;7;1m",
    u"\033[4:3;58;2;5;5;5m",
    u"\033[21m",
    u"\033]8;;http://x\033\\",
    u"\033[38;2;10;20;30m\033[0m",
};

// Sequences after them: the path's own shape, with each component one to three digits long, and
// near misses it must leave to the general reader.
const std::u16string kSequences[] = {
    u"38;2;1;2;3m",
    u"48;2;255;255;255m",
    u"38;2;0;0;0m",
    u"38;2;10;200;7m",
    u"48;2;001;02;3m",
    u"38;2;1;2;3m",
    u"38;2;256;0;0m",
    u"38;2;1;2;999m",
    u"38;2;0001;2;3m",
    u"38;2;1;2m",
    u"38;2;1;2;3;4m",
    u"38;2;;2;3m",
    u"38;2;1;2;m",
    u"38;2;1;2;3H",
    u"38;2;1;2;3;m",
    u"58;2;1;2;3m",
    u"38;5;1;2;3m",
    u"38;2;1;2;3 m",
    u"38;2;1;2;3\u0661m",
    u"48;2;1;2;3m\033[38;2;1;2;3m",
    u"0m",
    u"0m\033[1m",
    u"0;1m",
    u"0 m",
};

TEST(DirectColourPath, GivesWhatTheGeneralReaderGives)
{
    for (const std::u16string& pen : kPens)
        for (const std::u16string& sequence : kSequences) {
            const std::u16string stream = pen + u"A\033[" + sequence + u"B\033[" + sequence + u"C";
            ParserTest fast(20, 3), general(20, 3);
            fast.feed(stream);
            general.feed(generalForm(stream));
            EXPECT_TRUE(written(fast.screen()) == written(general.screen()))
                << "pen " << std::string(pen.begin(), pen.end()) << " then "
                << std::string(sequence.begin(), sequence.end());
            EXPECT_SOUND(fast.screen());
        }
}

// Rainbow text across line ends and scrolling, with wide and combining characters among it, the
// same colour twice and resets between: fed whole, cut anywhere into two batches and one code
// unit at a time.
TEST(DirectColourPath, AnyCutGivesTheSameScreen)
{
    std::u16string stream;
    const char16_t text[] = u"ab\u00e9c\u6f22d\u0301ef ghij";
    for (unsigned i = 0; i < 40; ++i) {
        const unsigned v = i * 37 % 256;
        std::u16string sgr = u"\033[" + std::u16string(i % 3 == 2 ? u"48" : u"38") + u";2;";
        for (unsigned c : {v, (v * 7) % 256, i % 4 == 1 ? v : 255 - v}) {
            std::string digits = std::to_string(c);
            sgr += std::u16string(digits.begin(), digits.end()) + u";";
        }
        sgr.back() = u'm';
        stream += sgr + text[i % (sizeof text / sizeof text[0] - 1)];
        if (i % 13 == 12)
            stream += u"\033[0m\r\n";
    }
    ParserTest general(9, 4);
    general.feed(generalForm(stream));
    const Written expected = written(general.screen());

    ParserTest whole(9, 4);
    whole.feed(stream);
    EXPECT_TRUE(written(whole.screen()) == expected);
    for (size_t cut = 1; cut < stream.size(); ++cut) {
        ParserTest p(9, 4);
        p.feed(stream.substr(0, cut));
        p.feed(stream.substr(cut));
        ASSERT_TRUE(written(p.screen()) == expected) << "cut " << cut;
    }
    ParserTest single(9, 4);
    for (char16_t u : stream)
        single.feed(std::u16string(1, u));
    EXPECT_TRUE(written(single.screen()) == expected);
    EXPECT_SOUND(single.screen());
}

// With the style table full, the path compacts it and then degrades the colour as setPen does.
TEST(DirectColourPath, AFullStyleTableGivesWhatTheGeneralReaderGives)
{
    auto fill = [](Screen& s, bool written) {
        s.resize(256, 256);
        for (uint32_t i = 0; s.styles.size() < StyleTable::kCapacity; ++i) {
            Style style;
            style.bg = directColour(uint8_t(i >> 16), uint8_t(i >> 8), uint8_t(i));
            s.setPen(ATTR_BOLD, style);
            if (written)
                s.writeChar(u'x', s.curAttr);
        }
    };
    for (bool used : {false, true}) {
        Screen fast, general;
        fill(fast, used);
        fill(general, used);
        fast.setPenDirectColour(false, directColour(200, 100, 50));
        applySgr(general, {38, 2, 200, 100, 50});
        EXPECT_EQ(fast.curAttr, general.curAttr) << used;
        EXPECT_EQ(fast.curFg, general.curFg) << used;
        EXPECT_EQ(fast.curBg, general.curBg) << used;
        EXPECT_TRUE(fast.penStyle() == general.penStyle()) << used;
        EXPECT_EQ(fast.styles.size(), general.styles.size()) << used;
        // The next one starts from the pen the table left, not from one remembered before.
        fast.setPenDirectColour(true, directColour(1, 1, 1));
        applySgr(general, {48, 2, 1, 1, 1});
        EXPECT_EQ(fast.curAttr, general.curAttr) << used;
        EXPECT_TRUE(fast.penStyle() == general.penStyle()) << used;
    }
}

} // namespace
} // namespace vorn::test
