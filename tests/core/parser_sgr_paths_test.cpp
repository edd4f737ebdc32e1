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

// A rainbow of direct colours, each before a character: texts of every length, neighbours that
// differ in one digit only and a few written two ways for the same colour, in lines of `width`
// characters (which wrap on a page narrower than that), with a line of background colours and a
// change of attributes between some lines.
std::u16string rainbow(unsigned lines, unsigned width, unsigned seed)
{
    std::u16string stream;
    for (unsigned n = 0; n < lines; ++n) {
        const bool background = n % 4 == 3;
        if (n % 5 == 4)
            stream += u"\033[1m";
        for (unsigned i = 0; i < width; ++i) {
            const unsigned v = (seed + n * 3 + i) * 37 % 256;
            const unsigned c[3] = {(seed + n) * 37 % 256, (seed + i / 10) * 7 % 256, (seed + i) % 256};
            std::u16string sgr = background ? u"\033[48;2;" : u"\033[38;2;";
            for (unsigned k = 0; k < 3; ++k) {
                if ((v + k) % 11 == 0)
                    sgr += u'0'; // "07" and "7": two texts, one colour
                const std::string digits = std::to_string(c[k]);
                sgr += std::u16string(digits.begin(), digits.end()) + (k < 2 ? u";" : u"m");
            }
            stream += sgr + char16_t(u'!' + (n + i) % 90);
        }
        stream += n % 3 == 2 ? u"\033[0m\r\n" : u"\r\n";
    }
    return stream;
}

// What the feed loop remembers of the texts it read is exact: units beyond 0xFF whose low byte is
// a digit, ";" or "m", put where a remembered text has those, are not taken for that text, and
// units that read as bytes of zero are not taken for a place where nothing is remembered.
TEST(DirectColourPath, RemembersOnlyWholeTexts)
{
    const std::u16string valid = rainbow(6, 30, 0);
    std::u16string stream = valid;
    for (const char16_t* lookalike :
         {u"\033[38;2;1\u0131;2;3mX", u"\033[38;2;12\u013b2;3mX", u"\033[38;2;12;2;3\u016dX", u"\033[38;2;\u0131;2;3mX",
          u"\033[38;2;\u8000\u8000\u8000\u8000\u8000\u8000\u8000\u8000\u8000\u8000\u8000\u8000mX"})
        stream += std::u16string(u"\033[38;2;1;2;3mA\033[38;2;12;2;3mB\033[38;2;11;2;3mC") + lookalike + valid;
    ParserTest fast(40, 6), general(40, 6);
    fast.feed(stream);
    general.feed(generalForm(stream));
    EXPECT_TRUE(written(fast.screen()) == written(general.screen()));
    EXPECT_SOUND(fast.screen());
}

// Long rainbow lines on a page narrower than them, fed in batches of several sizes: every cut
// between the runs the screen writes at once and those it leaves to one at a time.
TEST(DirectColourPath, LongLinesInBatchesGiveWhatTheGeneralReaderGives)
{
    const std::u16string stream = rainbow(40, 100, 5);
    ParserTest general(33, 7);
    general.feed(generalForm(stream));
    const Written expected = written(general.screen());
    for (size_t batch : {size_t(1), size_t(7), size_t(23), size_t(64), size_t(500), size_t(4096)}) {
        ParserTest fast(33, 7);
        for (size_t at = 0; at < stream.size(); at += batch)
            fast.feed(stream.substr(at, batch));
        EXPECT_TRUE(written(fast.screen()) == expected) << "batches of " << batch;
        EXPECT_SOUND(fast.screen());
    }
}

// The primary and the alternate screen each have their own style table; the texts both read
// are remembered once, and what one screen found for them is never taken by the other.
TEST(DirectColourPath, TheTwoScreensKeepTheirOwnStyles)
{
    const std::u16string colours = rainbow(3, 25, 9);
    const std::u16string steps[] = {
        colours,
        u"\033[?1049h\033[4:3;58;2;9;9;9m\033[31mz\033[4:1;58;5;3my\033[0m" + colours, // other indices first
        colours,
        u"\033[?1049l" + colours,
        u"\033[?1049h" + colours,
    };
    ParserTest fast(30, 6), general(30, 6);
    for (const std::u16string& step : steps) {
        fast.feed(step);
        general.feed(generalForm(step));
        EXPECT_TRUE(written(fast.screen()) == written(general.screen()));
    }
}

// Fills the screen's style table with direct backgrounds on the pen, writing a cell in each
// when written.
void fillStyleTable(Screen& s, bool written)
{
    for (uint32_t i = 0; s.styles.size() < StyleTable::kCapacity; ++i) {
        Style style;
        style.bg = directColour(uint8_t(i >> 16), uint8_t(i >> 8), uint8_t(i));
        s.setPen(ATTR_BOLD, style);
        if (written)
            s.writeChar(u'x', s.curAttr);
    }
}

// A full style table met in the middle of a run of rainbow text whose colours were met before:
// compacted, which renumbers what was found for them, and then, when that frees nothing, the
// colours degraded as setPen degrades them.
TEST(DirectColourPath, AFullStyleTableInARunGivesWhatTheGeneralReaderGives)
{
    // Styles no cell uses come first, so that the compaction renumbers the rainbow's; then a
    // run in which a new colour fills the table before the colours met before come again.
    const std::u16string before = u"\033[48;2;1;1;1m\033[48;2;2;2;2m\033[48;2;3;3;3m\033[0m" + rainbow(2, 60, 3);
    const std::u16string after = u"\033[0m\033[38;2;250;250;250mQ" + rainbow(2, 60, 3) + rainbow(2, 60, 4);
    for (bool used : {false, true}) {
        ParserTest fast(256, 256), general(256, 256);
        fast.feed(before);
        general.feed(generalForm(before));
        for (ParserTest* p : {&fast, &general}) {
            fillStyleTable(p->screen(), used);
            p->screen().setCol(0);
            p->screen().setRow(0);
        }
        fast.feed(after);
        general.feed(generalForm(after));
        EXPECT_TRUE(written(fast.screen()) == written(general.screen())) << used;
    }
}

// With the style table full, the path compacts it and then degrades the colour as setPen does.
TEST(DirectColourPath, AFullStyleTableGivesWhatTheGeneralReaderGives)
{
    auto fill = [](Screen& s, bool written) {
        s.resize(256, 256);
        fillStyleTable(s, written);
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
