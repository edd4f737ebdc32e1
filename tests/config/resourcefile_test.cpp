/*
 * Checks how a resource file changes Options: which lines apply to a class, how keys and values
 * are cut out of them, and what is reported. Most tests write a scratch .Xdefaults and load it
 * directly through the fixture's apply. The last two point HOME at the scratch directory and call
 * test::fill, which covers the whole order: the class is found in the arguments, the file is read
 * for it, and then the command line is applied.
 */
#include "config/options.h"
#include "tests/config/support/options_support.h"

#include <gtest/gtest.h>

#include <string>

namespace vorn {
namespace {

class ResourceFileTest : public testing::Test {
protected:
    // Rewrites .Xdefaults but applies it to the same options object, so values from an earlier
    // call stay until a test resets them.
    test::Output apply(const std::string& content, const std::string& resourceClass = "Vorn")
    {
        return test::applyFile(options, dir.write(".Xdefaults", content), resourceClass);
    }

    test::ScratchDir dir;
    Options options;
};

TEST_F(ResourceFileTest, MissingFileIsSilent)
{
    test::Output r = test::applyFile(options, dir.path() + "/none", "Vorn");
    // False means that the file could not be read; lines that don't apply or hold bad values still
    // give true.
    EXPECT_FALSE(r.result);
    EXPECT_EQ(r.err, "");
}

struct ClassCase {
    const char* line;
    bool applies;
};

TEST_F(ResourceFileTest, ClassSelectsLines)
{
    // An empty class before the "*" applies, and both class and key compare without regard to
    // case. The row without a newline checks that an unfinished last line is still read.
    const ClassCase cases[] = {
        {"*fontSize: 16\n", true},       {"Vorn*fontSize: 16\n", true},
        {"VORN*fontSize: 16\n", true},   {"vorn*fontSize: 16\n", true},
        {"Other*fontSize: 16\n", false}, {"  *fontSize: 16\n", false}, // the class is two blanks, not empty
        {"Vorn *fontSize: 16\n", false}, {"*fs: 16\n", true},
        {"*FONTSIZE :16", true},         {"*fontSize 16\n", false},   // no ":"
        {"fontSize: 16\n", false},                                    // no "*"
        {"!*fontSize: 16\n", false},     {"*fontSize2: 16\n", false}, // another option
    };
    for (const ClassCase& c : cases) {
        // Back to the built-in 14, since a 16 left by one case would spoil the check of a later
        // one that must not apply.
        options.fontSize[0] = 14;
        test::Output r = apply(c.line);
        EXPECT_TRUE(r.result);
        EXPECT_EQ(r.err, "") << c.line;
        EXPECT_EQ(options.fontSize[0], c.applies ? 16 : 14) << c.line;
    }
}

TEST_F(ResourceFileTest, KeysAndValuesAreTrimmed)
{
    // Only the first ":" splits a line, so the title keeps its own. Blanks and the "\r" around a
    // value go, those inside it stay, and an unknown key is passed over without a message.
    test::Output r = apply("\n"
                           "! a comment: *fontSize: 40\n"
                           "*  font \t:  \tCourier New  \r\n"
                           "*title:My: title\n"
                           "\n"
                           "*class: Other\n"
                           "*iconic: yes\n"
                           "*unknownKey: whatever\n"
                           "*sh:on\n"
                           "Vorn*accelKey_paste: ctrl, V\n"
                           "*geometry:100x30+1-2");
    EXPECT_TRUE(r.result);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(options.font[0], "Courier New");
    EXPECT_EQ(options.title, "My: title");
    EXPECT_EQ(options.className, "Other"); // short names work in the file too
    EXPECT_EQ(options.iconic, 1);
    EXPECT_EQ(options.scrollHide, 1);
    // Slot 8 starts with key 0x2D and modifiers 1. The line replaces both and leaves the slot's
    // command as it was.
    EXPECT_EQ(options.accelerators[8].modifiers, kModCtrl);
    EXPECT_EQ(options.accelerators[8].virtualKey, 'V');
    EXPECT_EQ(options.accelerators[8].command, 38032);
    // The fields are x, y, columns and rows. The -2 in the file is stored as -3, one lower than
    // written.
    EXPECT_EQ(options.geometry, (Geometry{1, -3, 100, 30}));
}

TEST_F(ResourceFileTest, BadValuesAreReportedAndSkipped)
{
    // The built-in font is already empty, so without this value the test couldn't tell whether
    // "*font:" wrote anything.
    options.font[0] = "Old";
    test::Output r = apply("*fontSize:\n"
                           "*font:\n"
                           "*fg: nosuch colour \n"
                           "*km: utf16\n"
                           "*saveLines: 500\n");
    EXPECT_TRUE(r.result);
    // A message names the key as the file spells it, with the trimmed value. An empty value is an
    // error for a number but not for a string, so font is missing here.
    EXPECT_EQ(r.err, "invalid argument... fontSize ''\n"
                     "invalid argument... fg 'nosuch colour'\n"
                     "invalid argument... km 'utf16'\n");
    EXPECT_EQ(options.fontSize[0], 14);
    EXPECT_EQ(options.font[0], ""); // an empty string unsets
    EXPECT_EQ(options.foreground, 0x010000u);
    EXPECT_EQ(options.multichar_encoding, 1);
    EXPECT_EQ(options.saveLines, 500);
}

TEST_F(ResourceFileTest, LongLinesArriveInPieces)
{
    // 509 characters fit one piece; what follows is read as a line of its own.
    std::string value(509 - std::string("*title:").size(), 't');
    // "*title:" takes 7 characters, so 502 t's fill the first piece exactly and "*fontSize: 20"
    // starts the next. "*font:" takes 6, which leaves room for 503 f's; the pieces after it have
    // no "*" or ":" and change nothing.
    test::Output r = apply("*title:" + value + "*fontSize: 20\n" + "*font:" + std::string(2000, 'f') + "\n");
    EXPECT_TRUE(r.result);
    EXPECT_EQ(options.title, value);
    EXPECT_EQ(options.fontSize[0], 20);
    EXPECT_EQ(options.font[0], std::string(509 - 6, 'f'));
}

TEST_F(ResourceFileTest, ReverseVideoInTheFileAndOnTheLineSwapsOnce)
{
    dir.write(".Xdefaults", "*reverseVideo: on\n");
    test::ScopedHome home(dir.path());
    test::Output r = test::fill(options, {"-rv"});
    EXPECT_TRUE(r.result);
    // Two swaps would cancel out and bring back the built-in 0x010000 on 0xFFFFFF.
    EXPECT_EQ(options.foreground, 0xFFFFFFu);
    EXPECT_EQ(options.background, 0x010000u);
}

TEST_F(ResourceFileTest, ClassComesFromTheCommandLineScan)
{
    dir.write(".Xdefaults", "Other*fontSize: 21\nThird*fontSize: 22\nVorn*fontSize: 23\n");
    test::ScopedHome home(dir.path());
    {
        Options o;
        // Everything after -e belongs to the command, so the second -class neither selects lines
        // in the file nor changes className.
        test::Output r = test::fill(o, {"-class", "Other", "-e", "x", "-class", "Third"});
        EXPECT_TRUE(r.result) << r.err;
        EXPECT_EQ(o.fontSize[0], 21);
        EXPECT_EQ(o.className, "Other");
        EXPECT_EQ(o.command, (std::vector<std::string>{"x", "-class", "Third"}));
    }
    {
        Options o;
        EXPECT_TRUE(test::fill(o, {"-CLASS", "Other", "-fs", "9", "-class", "third"}).result);
        EXPECT_EQ(o.fontSize[0], 9); // the command line comes after the file
        EXPECT_EQ(o.className, "third");
    }
    {
        Options o;
        EXPECT_TRUE(test::fill(o, {"-class", "Third"}).result);
        EXPECT_EQ(o.fontSize[0], 22);
    }
    {
        Options o;
        EXPECT_TRUE(test::fill(o, {}).result);
        EXPECT_EQ(o.fontSize[0], 23);
    }
    {
        Options o;
        // The parse fails on the missing value, but the file has been read by then with the
        // default class, hence 23. The message comes just once, although the arguments are also
        // looked at before the file.
        test::Output r = test::fill(o, {"-class"});
        EXPECT_FALSE(r.result);
        EXPECT_EQ(o.fontSize[0], 23);
        EXPECT_EQ(r.err, "too few argument... class\n");
    }
}

} // namespace
} // namespace vorn
