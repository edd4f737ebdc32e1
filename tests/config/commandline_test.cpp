/*
 * Runs argument lists through the option parser and compares the resulting Options fields,
 * messages and exit status. The tables give each case a fresh Options, so no case sees what an
 * earlier one set. Most tests parse the arguments alone; the last goes through test::fill, where
 * the reverse-video swap shows.
 */
#include "config/options.h"
#include "tests/config/support/options_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorn {
namespace {

using Words = std::vector<std::string>;

TEST(CommandLineTest, EveryNameFormSetsTheOption)
{
    // A name matches with no, one, two or three leading dashes, in its short or long form, and
    // without regard to case.
    const std::vector<std::vector<const char*>> forms = {
        {"-fs", "16"}, {"--fs", "16"}, {"fs", "16"}, {"-fontSize", "16"}, {"-FONTSIZE", "16"}, {"---FS", "16"},
    };
    for (const auto& args : forms) {
        Options o;
        test::Output r = test::parse(o, args);
        EXPECT_TRUE(r.result) << *args.begin() << r.err;
        EXPECT_EQ(o.fontSize[0], 16) << *args.begin();
    }
}

struct BooleanCase {
    std::vector<const char*> args;
    uint8_t scrollHide;
};

TEST(CommandLineTest, BooleansByShortNameAndPlus)
{
    // A short name takes its value from the sign, - for 1 and + for 0, and the last one wins. The
    // long name reads the following word instead, whatever the sign, and a word such as nonsense
    // counts as off.
    const BooleanCase cases[] = {
        {{"-sh"}, 1},
        {{"+sh"}, 0},
        {{"-sh", "+sh"}, 0},
        {{"++sh"}, 0},
        {{"-SH"}, 1},
        {{"-scrollHide", "on"}, 1},
        {{"-scrollHide", "off"}, 0},
        {{"+scrollHide", "on"}, 1}, // with its resource key "+" still takes a value
        {{"-sh", "-scrollHide", "nonsense"}, 0},
    };
    for (const BooleanCase& c : cases) {
        Options o;
        // 7 is neither expected value, so a case passes only if the parser wrote the field.
        o.scrollHide = 7;
        test::Output r = test::parse(o, c.args);
        EXPECT_TRUE(r.result) << *c.args.begin() << r.err;
        EXPECT_EQ(o.scrollHide, c.scrollHide) << *c.args.begin();
    }
    Options o;
    EXPECT_TRUE(test::parse(o, {"+sr", "+cjk", "-skin", "-iconic", "-useBell", "yes"}).result);
    EXPECT_EQ(o.scrollRight, 0);
    EXPECT_EQ(o.cjkWidth, 0);
    EXPECT_EQ(o.useSkin, 1);
    EXPECT_EQ(o.iconic, 1);
    EXPECT_EQ(o.useBell, 1);
}

TEST(CommandLineTest, ValuesOfEveryKind)
{
    Options o;
    test::Output r = test::parse(o, {"-fn",
                                     "MS Gothic",
                                     "-b",
                                     "2,5",
                                     "-fg",
                                     "#F80",
                                     "-km",
                                     "utf8",
                                     "-md",
                                     "eucj",
                                     "-zo",
                                     "top",
                                     "-g",
                                     "132x50+0+0",
                                     "-accelKey_newShell",
                                     "Alt,F2",
                                     "-internalBorder3",
                                     "7",
                                     "-title",
                                     "",
                                     "-color15",
                                     "gray50"});
    ASSERT_TRUE(r.result) << r.err;
    EXPECT_EQ(o.font[0], "MS Gothic");
    // For 2,5 the last two numbers repeat the first; a single 7 fills all four.
    EXPECT_EQ(o.internalBorder[0], (Border{2, 5, 2, 2}));
    EXPECT_EQ(o.internalBorder[3], (Border{7, 7, 7, 7}));
    // #F80 is short for FF8800, stored with red in the lowest byte.
    EXPECT_EQ(o.foreground, 0x0088FFu);
    EXPECT_EQ(o.multichar_encoding, 4);
    EXPECT_EQ(o.multichar_mixdisp, 2);
    EXPECT_EQ(o.windowZorder, 1);
    // The offsets come first, then the 132x50.
    EXPECT_EQ(o.geometry, (Geometry{0, 0, 132, 50}));
    EXPECT_EQ(o.accelerators[9].modifiers, kModAlt);
    // 0x71 is the virtual key code of F2.
    EXPECT_EQ(o.accelerators[9].virtualKey, 0x71);
    EXPECT_EQ(o.title, "");
    EXPECT_EQ(o.color15, 0x7F7F7Fu);
}

struct CommandCase {
    std::vector<const char*> args;
    Words command;
    int32_t fontSize;
};

TEST(CommandLineTest, DashEEndsTheOptions)
{
    // Words after -e go to the command untouched, even -fs or -help, and the font size stays at
    // its default of 14 unless it was set before.
    const CommandCase cases[] = {
        {{"-e"}, {}, 14},
        {{"-e", "vi", "file.txt"}, {"vi", "file.txt"}, 14},
        {{"-e", "ls", "-fs", "20"}, {"ls", "-fs", "20"}, 14},
        {{"-fs", "20", "-e", "ls"}, {"ls"}, 20},
        {{"-fs", "20", "-E", "-e"}, {"-e"}, 20},
        {{"-e", "-help"}, {"-help"}, 14},
        {{"-fs", "-e"}, {}, 14}, // "-e" is the value of -fs here, and no number
    };
    for (const CommandCase& c : cases) {
        Options o;
        test::Output r = test::parse(o, c.args);
        // Picks out the one case that must fail, where -fs swallows -e as its value.
        bool valueTaken = c.args.size() == 2 && std::string(*c.args.begin()) == "-fs";
        EXPECT_EQ(r.result, !valueTaken) << *c.args.begin();
        EXPECT_EQ(o.command, c.command);
        EXPECT_EQ(o.fontSize[0], c.fontSize);
    }
}

struct ErrorCase {
    std::vector<const char*> args;
    const char* message;
};

TEST(CommandLineTest, ErrorsAreReported)
{
    // An argument that matches no option is shown as typed. Once a name has matched, the message
    // shows it without its signs but in the typed spelling, as in FG, and adds the value in quotes
    // if there was one.
    const ErrorCase cases[] = {
        {{"file.txt"}, "invalid argument... file.txt\n"},
        {{"-nosuch"}, "invalid argument... -nosuch\n"},
        {{"+fn", "x"}, "invalid argument... +fn\n"}, // fn is no boolean
        {{"-"}, "invalid argument... -\n"},
        {{"--e"}, "invalid argument... --e\n"},
        {{"-fs"}, "too few argument... fs\n"},
        {{"--fontSize"}, "too few argument... fontSize\n"},
        {{"+scrollHide"}, "too few argument... scrollHide\n"}, // the name that matched, without its "+"
        {{"-sh", "-g"}, "too few argument... g\n"},
        {{"-fs", "abc"}, "invalid argument... fs 'abc'\n"},
        {{"--FG", "aliceblue "}, "invalid argument... FG 'aliceblue '\n"},
        {{"-g", "x1"}, "invalid argument... g 'x1'\n"},
        {{"-km", ""}, "invalid argument... km ''\n"},
        {{"-accelKey_paste", "Ctrl,Hyper"}, "invalid argument... accelKey_paste 'Ctrl,Hyper'\n"},
    };
    for (const ErrorCase& c : cases) {
        Options o;
        test::Output r = test::parse(o, c.args);
        EXPECT_FALSE(r.result) << c.message;
        EXPECT_EQ(r.err, c.message);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(o.failureStatus, 2) << c.message; // the process ends with status 2
    }
}

// A help request ends the process too, but as asked: status 0, even after an earlier error of
// another Options record.
TEST(CommandLineTest, HelpEndsWithStatusZero)
{
    for (const char* help : {"-help", "--help", "-HELP"}) {
        Options o;
        // Starts at 2, so the 0 expected below must come from the help request.
        o.failureStatus = 2;
        test::Output r = test::parse(o, {"-fs", "20", help});
        EXPECT_FALSE(r.result) << help;
        EXPECT_EQ(o.failureStatus, 0) << help;
        EXPECT_NE(r.out.find("usage: vorn [options] [-e command args]"), std::string::npos);
    }
    Options fine;
    EXPECT_TRUE(test::parse(fine, {"-fs", "20", "-e", "ls"}).result);
    EXPECT_EQ(fine.failureStatus, 0);
}

TEST(CommandLineTest, AnErrorLeavesEarlierArgumentsApplied)
{
    // Parsing stops at bogus: the 30 before it stays, and the 4 after it is not applied.
    Options o;
    EXPECT_FALSE(test::parse(o, {"-fs", "30", "bogus", "-ls", "4"}).result);
    EXPECT_EQ(o.fontSize[0], 30);
    EXPECT_EQ(o.lineSpace[0], 0);
}

TEST(CommandLineTest, FillSwapsColoursForReverseVideo)
{
    // The home directory is an empty one, so no settings file there can change the defaults
    // expected below.
    test::ScratchDir empty;
    test::ScopedHome home(empty.path());
    Options o;
    // The swap comes after the arguments are read: red was given as the foreground and ends as the
    // background, and the default white background becomes the foreground.
    EXPECT_TRUE(test::fill(o, {"-rv", "-fg", "red"}).result);
    EXPECT_EQ(o.foreground, 0xFFFFFFu);
    EXPECT_EQ(o.background, 0x0000FFu);
    Options plain;
    // +rv cancels the earlier -rv, so the default foreground stays in place.
    EXPECT_TRUE(test::fill(plain, {"-rv", "+rv"}).result);
    EXPECT_EQ(plain.foreground, 0x010000u);
    Options help;
    test::Output r = test::fill(help, {"-rv", "-help"});
    EXPECT_FALSE(r.result);
    // A help request ends before the swap, which would have made this 0xFFFFFF.
    EXPECT_EQ(help.foreground, 0x010000u);
}

} // namespace
} // namespace vorn
