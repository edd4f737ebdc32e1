// OSC 4, 10, 11, 12 and the resets 104, 110, 111, 112: the session's colours, set and reported.

#include <gtest/gtest.h>

#include <string>

#include "core/colours.h"
#include "core/support/parser_fixture.h"

namespace vorn::test {
namespace {

// Each input ends in a plain x behind its last sequence, which the test looks for on the page. The
// replies are the complete expected output, so a missing or extra reply fails too.
struct OscCase {
    // Also used as the suffix of the generated test's name, so it has to be unique and made of
    // letters and digits only.
    const char* name;
    std::u16string input;
    std::string replies;
};

// Found by GoogleTest through the namespace of OscCase; a failure then prints the case's name
// instead of the raw bytes of the struct.
void PrintTo(const OscCase& c, std::ostream* os) { *os << c.name; }

class OscColours : public ::testing::TestWithParam<OscCase> {};

// The default foreground is black (0x010000), the background white, entry 1 red3 (0xCD).
TEST_P(OscColours, Reply)
{
    const OscCase& c = GetParam();
    ParserTest p;
    // Stands in for the lookup of colour names and knows a single one, so the table does not
    // depend on a real name list. The value is in 0xBBGGRR order: 0x800000 is blue 0x80 and is
    // reported as rgb:0000/0000/8080. Other names, such as "red" or "nosuchcolour", are refused
    // and change nothing.
    p.t.colourNameHook = [](const std::string& name, Colour& colour) {
        if (name != "Navy" && name != "navy")
            return false;
        colour = 0x800000;
        return true;
    };
    p.feed(c.input);
    EXPECT_EQ(p.replies(), c.replies);
    // No unit may be left waiting, even after a value or index that was refused.
    EXPECT_EQ(p.t.decodedQueue.size(), 0u);
    EXPECT_EQ(p.row(0), u"x");
}

INSTANTIATE_TEST_SUITE_P(
    Table, OscColours,
    ::testing::Values(
        OscCase{"queryEntryBel", u"\033]4;1;?\007x", "\033]4;1;rgb:cdcd/0000/0000\007"},
        OscCase{"queryEntrySt", u"\033]4;1;?\033\\x", "\033]4;1;rgb:cdcd/0000/0000\033\\"},
        OscCase{"queryEntryC1St", u"\033]4;1;?\u009Cx", "\033]4;1;rgb:cdcd/0000/0000\033\\"},
        OscCase{"queryCube", u"\033]4;196;?\007x", "\033]4;196;rgb:fefe/0000/0101\007"},
        OscCase{"queryBlackIsBlack", u"\033]4;0;?\007x", "\033]4;0;rgb:0000/0000/0000\007"},
        OscCase{"setThenQuery", u"\033]4;1;#102030\007\033]4;1;?\007x", "\033]4;1;rgb:1010/2020/3030\007"},
        OscCase{"severalPairs", u"\033]4;2;rgb:ff/80/0;2;?;3;?\007x",
                "\033]4;2;rgb:ffff/8080/0000\007\033]4;3;rgb:cdcd/cdcd/0000\007"},
        OscCase{"shortHash", u"\033]4;1;#f80\007\033]4;1;?\007x", "\033]4;1;rgb:f0f0/8080/0000\007"},
        OscCase{"nineDigitHash", u"\033]4;1;#abcdef012\007\033]4;1;?\007x", "\033]4;1;rgb:abab/dede/0101\007"},
        OscCase{"twelveDigitHash", u"\033]4;1;#ffff00007f7f\007\033]4;1;?\007x", "\033]4;1;rgb:ffff/0000/7f7f\007"},
        OscCase{"rgbOneDigit", u"\033]4;1;rgb:f/8/0\007\033]4;1;?\007x", "\033]4;1;rgb:ffff/8888/0000\007"},
        OscCase{"rgbFourDigits", u"\033]4;1;rgb:ffff/8000/0101\007\033]4;1;?\007x", "\033]4;1;rgb:ffff/8080/0101\007"},
        OscCase{"colourName", u"\033]4;1;Navy\007\033]4;1;?\007x", "\033]4;1;rgb:0000/0000/8080\007"},
        OscCase{"badValueChangesNothing", u"\033]4;1;#12345\007\033]4;1;?\007x", "\033]4;1;rgb:cdcd/0000/0000\007"},
        OscCase{"badComponentCount", u"\033]4;1;rgb:1/2\007\033]4;1;rgb:12345/0/0\007\033]4;1;?\007x",
                "\033]4;1;rgb:cdcd/0000/0000\007"},
        OscCase{"unknownName", u"\033]4;1;nosuchcolour\007\033]4;1;?\007x", "\033]4;1;rgb:cdcd/0000/0000\007"},
        OscCase{"badIndexStops", u"\033]4;256;?;1;?\007x", ""},
        OscCase{"resetOne", u"\033]4;1;#000001;2;#000002\007\033]104;1\007\033]4;1;?;2;?\007x",
                "\033]4;1;rgb:cdcd/0000/0000\007\033]4;2;rgb:0000/0000/0202\007"},
        OscCase{"resetAll", u"\033]4;1;#000001;2;#000002\007\033]104\007\033]4;1;?;2;?\007x",
                "\033]4;1;rgb:cdcd/0000/0000\007\033]4;2;rgb:0000/cdcd/0000\007"},
        OscCase{"resetAllSt", u"\033]4;1;#000001\033\\\033]104\033\\\033]4;1;?\033\\x",
                "\033]4;1;rgb:cdcd/0000/0000\033\\"},
        OscCase{"resetAllEmpty", u"\033]4;1;#000001\007\033]104;\007\033]4;1;?\007x",
                "\033]4;1;rgb:cdcd/0000/0000\007"},
        OscCase{"queryForeground", u"\033]10;?\007x", "\033]10;rgb:0000/0000/0000\007"},
        OscCase{"queryBackgroundSt", u"\033]11;?\033\\x", "\033]11;rgb:ffff/ffff/ffff\033\\"},
        OscCase{"queryCursor", u"\033]12;?\007x", "\033]12;rgb:0000/8080/0000\007"},
        OscCase{"setBackground", u"\033]11;#0c2238\007\033]11;?\007x", "\033]11;rgb:0c0c/2222/3838\007"},
        OscCase{"chainedQueries", u"\033]10;?;?;?\007x",
                "\033]10;rgb:0000/0000/0000\007\033]11;rgb:ffff/ffff/ffff\007\033]12;rgb:0000/8080/0000\007"},
        OscCase{"chainedSet", u"\033]10;#010203;#040506\007\033]11;?\007x", "\033]11;rgb:0404/0505/0606\007"},
        OscCase{"resetForeground", u"\033]10;#102030\007\033]110\007\033]10;?\007x", "\033]10;rgb:0000/0000/0000\007"},
        OscCase{"resetBackground", u"\033]11;#102030\007\033]111\007\033]11;?\007x", "\033]11;rgb:ffff/ffff/ffff\007"},
        OscCase{"resetCursor", u"\033]12;red\007\033]12;#102030\007\033]112\007\033]12;?\007x",
                "\033]12;rgb:0000/8080/0000\007"},
        OscCase{"badDynamicValue", u"\033]11;#zzz\007\033]11;?\007x", "\033]11;rgb:ffff/ffff/ffff\007"}),
    [](const ::testing::TestParamInfo<OscCase>& p) { return std::string(p.param.name); });

TEST(OscColours, SettingsChangeTheSessionsColoursAndTheirDerivedOnes)
{
    ParserTest p;
    p.feed(u"\033]4;17;#0c2238\007\033]10;#ffffff\007\033]11;#000000\007\033]12;#ff0000\007");
    const ColourSet& c = p.t.colours;
    // The text gives red first, but the stored value has blue in the high byte: #0c2238 becomes
    // 0x38220C.
    EXPECT_EQ(c.palette[17], 0x38220Cu);
    EXPECT_EQ(c.foreground, 0xFFFFFFu);
    EXPECT_EQ(c.background, 0x010000u); // black, never 0
    EXPECT_EQ(c.cursorColor, 0x0000FFu);
    // Derived colours have to follow the new settings: the cursor's text takes the background, and
    // the selection's text is worked out again from the new foreground and background.
    EXPECT_EQ(c.cursorText, c.background);
    EXPECT_EQ(c.selectText, contrastColour(c.foreground, c.background, c.selectColor));
    // The session changes its own copy. The defaults must stay untouched, because OSC 104 and the
    // full reset below restore from them.
    EXPECT_NE(p.t.defaultColours.palette[17], 0x38220Cu);
    EXPECT_TRUE(p.t.notifyBits & NOTIFY_REDRAW);

    // A full reset brings back the colours the session was given.
    p.feed(u"\033c");
    EXPECT_EQ(p.t.colours.palette[17], p.t.defaultColours.palette[17]);
    EXPECT_EQ(p.t.colours.background, p.t.defaultColours.background);
}

// An unfinished colour command waits for the rest; one that never ends is skipped like any other.
TEST(OscColours, SplitAnywhereGivesTheSameReply)
{
    // Sets entry 1, asks for it, resets the palette and asks for the background. The first reply
    // shows the set colour because it is built before the reset. The two queries end differently,
    // so each reply must keep its own terminator even across a cut.
    const std::u16string input = u"\033]4;1;#102030;1;?\033\\\033]104\033\\\033]11;?\007";
    const std::string expected = "\033]4;1;rgb:1010/2020/3030\033\\\033]11;rgb:ffff/ffff/ffff\007";
    // Both ends are included, so one half is empty in the first and last rounds. The cuts between
    // fall inside numbers, inside a colour value and between ESC and the backslash of ST.
    for (size_t cut = 0; cut <= input.size(); ++cut) {
        ParserTest p;
        p.feed(input.substr(0, cut));
        p.feed(input.substr(cut));
        EXPECT_EQ(p.replies(), expected) << cut;
        // The replies alone cannot show that OSC 104 survived the cut, since it sends none; the
        // palette entry does.
        EXPECT_EQ(p.t.colours.palette[1], p.t.defaultColours.palette[1]) << cut;
    }
}

} // namespace
} // namespace vorn::test
