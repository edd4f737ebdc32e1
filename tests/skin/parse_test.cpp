/*
 * Splits text into tokens and parses skin definitions from strings, comparing the cut pixels and
 * the exact error text. The fixture supplies an image whose pixels hold their own coordinates, so
 * reading a part back shows where it was cut. skin and image last through a test: some tests parse
 * a second text that relies on the image or part size left by the first, while others release them
 * before each parse.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skin/skin.h"
#include "skin/support/png_bytes.h"

namespace vorn {
namespace {

using test::Bytes;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

TEST(SplitTokens, MaximalRunsBetweenDelimiters)
{
    struct Case {
        const char* text;
        std::vector<std::string> tokens;
    } cases[] = {
        {"menu.active: 0  0:15", {"menu.active", "0", "0", "15"}},
        {"  :: image: a b ::", {"image", "a", "b"}},
        {"tab\tinside token", {"tab\tinside", "token"}},
        {"", {}},
        {": :: ", {}},
        {"x", {"x"}},
    };
    // The call must replace old contents, so one token is left in and the vector is reused for
    // each case.
    std::vector<std::string> tokens = {"left over"};
    for (const Case& c : cases) {
        const std::string text = c.text;
        splitTokens(": ", text.data(), text.data() + text.size(), tokens);
        EXPECT_EQ(tokens, c.tokens) << '"' << c.text << '"';
    }
    // Each delimiter character counts by itself, so CR, LF and CR LF all end a line, and empty
    // lines disappear.
    const std::string lines = "a\r\n\r\n\nb\rc\n";
    splitTokens("\r\n", lines.data(), lines.data() + lines.size(), tokens);
    EXPECT_EQ(tokens, (std::vector<std::string>{"a", "b", "c"}));
}

// A 64 x 40 image whose pixel (x, y) is opaque blue x, green y, red 7; parts cut from it tell
// where they were cut.
Bytes coordinatePng()
{
    Bytes rgba;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 64; ++x)
            rgba.insert(rgba.end(), {7, std::uint8_t(y), std::uint8_t(x), 255});
    return test::makeRgbaPng(64, 40, rgba);
}

class ParseSkin : public testing::Test {
protected:
    void SetUp() override
    {
        dir.write("img.png", coordinatePng());
        // Long enough for the signature check, which then fails.
        dir.write("bad.png", Bytes{'n', 'o', 'p', 'e', ',', ' ', 'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
    }
    void TearDown() override { clearSkin(skin); }

    // Parses text against the temporary directory; returns the result and keeps the messages.
    bool parse(const std::string& text)
    {
        CaptureStderr();
        const bool ok = parseSkinText(skin, text.data(), text.size(), dir.path(), image);
        messages = GetCapturedStderr();
        return ok;
    }
    const SkinPart& part(PartId id) const { return skin[id]; }
    // (x, y) of the image pixel at (i, j) of a state.
    std::pair<int, int> at(PartId id, PartState s, std::uint32_t i, std::uint32_t j) const
    {
        const SkinPart& p = skin[id];
        // Rows are as long as the part is wide, not the image. There is no range check, so the
        // state must have been cut and (i, j) must lie inside it.
        const std::uint8_t* px = p.state[s].pixels.data() + (j * p.width + i) * 4;
        return {px[0], px[1]};
    }

    test::TempDir dir;
    Skin skin;
    SkinImage image;
    std::string messages;
};

TEST_F(ParseSkin, EmptyTextSucceeds)
{
    EXPECT_TRUE(parse(""));
    // A run of semicolons separates statements but makes no empty ones, so it is no error.
    EXPECT_TRUE(parse("\r\n\r\n# only a comment\r\n;;;"));
    EXPECT_EQ(messages, "");
}

TEST_F(ParseSkin, PartStatementCutsFromTheCurrentImage)
{
    ASSERT_TRUE(parse("image: img.png;\r\nmin.active: 16 0 12 15 repeat scale 1.0;\r\n")) << messages;
    EXPECT_EQ(messages, "");
    EXPECT_EQ(image.width, 64u);
    EXPECT_EQ(part(PartId::Min).width, 12u);
    EXPECT_EQ(part(PartId::Min).height, 15u);
    // The first word sets x and the second y, so "repeat scale" tiles along x alone.
    EXPECT_EQ(part(PartId::Min).state[Active].tileMode, RepeatX);
    EXPECT_EQ(at(PartId::Min, Active, 0, 0), std::make_pair(16, 0));
    // Parsing leaves a state without a statement empty; filling it from the active one is part of
    // loadSkin's work.
    EXPECT_TRUE(part(PartId::Min).state[Inactive].pixels.empty());
}

TEST_F(ParseSkin, CommentsAreLinesStartingWithHashOrBang)
{
    ASSERT_TRUE(parse("image: img.png;\n# menu.active: 1 1 1 1;\n! menu.active: 2 2 1 1;\nmenu.active: 3 3 1 1;"))
        << messages;
    EXPECT_EQ(at(PartId::Menu, Active, 0, 0), std::make_pair(3, 3));

    // Blanks before "#" make it an ordinary line, joined to the next statement.
    EXPECT_FALSE(parse("image: img.png;\r\n  # note\r\nmenu.active: 0 0 1 1;"));
    EXPECT_EQ(messages, "ERROR: part.state '  # notemenu.active: 0 0 1 1'\n");
}

TEST_F(ParseSkin, LinesAreJoinedWithNothingBetweenThem)
{
    // The joined statement is "menu.active: 0 0 15 12 repeat repeat": 1 and 5 make 15, 1 and 2
    // make 12. The last line needs its leading blank to keep the two words apart.
    ASSERT_TRUE(parse("image: img.png;\r\nmenu.active: 0 0 1\r\n5 1\r\n\r\n2 repeat\r\n repeat;")) << messages;
    EXPECT_EQ(part(PartId::Menu).width, 15u);
    EXPECT_EQ(part(PartId::Menu).height, 12u);
    EXPECT_EQ(part(PartId::Menu).state[Active].tileMode, RepeatX | RepeatY);

    // A number broken without a blank joins with the next line's: 1 and 515 make 1515 rows,
    // which the image cuts to its 40.
    ASSERT_TRUE(parse("close.active: 0 0 15 1\r\n515;")) << messages;
    EXPECT_EQ(part(PartId::Close).width, 15u);
    EXPECT_EQ(part(PartId::Close).height, 40u);
}

TEST_F(ParseSkin, StatementsSplitAtRunsOfSemicolons)
{
    // The last statement has neither a colon nor a closing semicolon, and needs neither.
    ASSERT_TRUE(parse("image: img.png;;;menu.active: 1 0 2 2;;\nmax.push 5 6 3 3")) << messages;
    EXPECT_EQ(at(PartId::Menu, Active, 0, 0), std::make_pair(1, 0));
    EXPECT_EQ(at(PartId::Max, Push, 0, 0), std::make_pair(5, 6));
    EXPECT_EQ(part(PartId::Max).state[Push].tileMode, 0);
}

TEST_F(ParseSkin, ImageStatementForms)
{
    for (const char* text :
         {"image: img.png", "image:img.png", "image : img.png", "image img.png", "image: img.png extra tokens"}) {
        // Released each time, so a width of 64 can only come from the form being tried.
        releaseImage(image);
        EXPECT_TRUE(parse(text)) << text << messages;
        EXPECT_EQ(image.width, 64u) << text;
    }
    // The colon splits a drive-letter name: "D" in the definition's directory is loaded.
    dir.write("D", coordinatePng());
    releaseImage(image);
    EXPECT_TRUE(parse("image: D:/x.png;")) << messages;
    EXPECT_EQ(image.width, 64u);
}

TEST_F(ParseSkin, EachImageStatementReplacesTheCurrentImage)
{
    Bytes rgba;
    for (int i = 0; i < 4; ++i)
        rgba.insert(rgba.end(), {7, 60, 50, 255});
    dir.write("other.png", test::makeRgbaPng(2, 2, rgba));
    // Cut pixels belong to the part: loading other.png afterwards leaves the menu as it was. The
    // pixels of other.png have blue 50 and green 60, which at() returns as (50, 60).
    ASSERT_TRUE(parse("image: img.png; menu.active: 3 4 1 1; image: other.png; min.active: 1 1 1 1;"
                      "image: img.png; max.active: 5 6 1 1;"))
        << messages;
    EXPECT_EQ(at(PartId::Menu, Active, 0, 0), std::make_pair(3, 4));
    EXPECT_EQ(at(PartId::Min, Active, 0, 0), std::make_pair(50, 60));
    EXPECT_EQ(at(PartId::Max, Active, 0, 0), std::make_pair(5, 6));
}

TEST_F(ParseSkin, OptionalFields)
{
    // No colon, four numbers: both modes scale, factor 1.
    ASSERT_TRUE(parse("image: img.png; menu.active 4 5 2 3;")) << messages;
    EXPECT_EQ(part(PartId::Menu).state[Active].tileMode, 0);
    // The part was cut at (4, 5), so its pixel (1, 2) is image pixel (5, 7).
    EXPECT_EQ(at(PartId::Menu, Active, 1, 2), std::make_pair(5, 7));
    // Fewer numbers: the missing ones are 0, and size 0 means the part's own size.
    ASSERT_TRUE(parse("menu.push: 10 11;")) << messages;
    // No size was given, so the 2 by 3 of the active state above applies. Without an earlier size
    // the statement would fail, as "menu.active: 1 2" does among the error cases.
    EXPECT_EQ(part(PartId::Menu).width, 2u);
    EXPECT_EQ(at(PartId::Menu, Push, 0, 0), std::make_pair(10, 11));
    // Factor, and fields after it are ignored.
    ASSERT_TRUE(parse("menu.inactive: 0 0 2 3 scale repeat 0.5 ignored;")) << messages;
    EXPECT_EQ(part(PartId::Menu).state[Inactive].tileMode, RepeatY);
    const std::uint8_t* px = part(PartId::Menu).state[Inactive].pixels.data() + 4; // pixel (1, 0)
    // Image pixel (1, 0) is blue 1, green 0, red 7, alpha 255. Halved and truncated, that is 0, 0,
    // 3 and 127.
    EXPECT_EQ(Bytes(px, px + 4), (Bytes{0, 0, 3, 127}));
}

TEST_F(ParseSkin, TextEndsAtTheFirstNul)
{
    // The length is given, 15 + 1 + 7 = 23, because a string built from the literal alone would
    // stop at the zero and never hold "garbage", which is no valid statement.
    const std::string text("image: img.png;\0garbage", 23);
    EXPECT_TRUE(parse(text)) << messages;
}

struct ErrorCase {
    const char* text;
    const char* message;
};

TEST_F(ParseSkin, EveryStatementErrorNamesTheStatement)
{
    // Part names, states and modes are case-sensitive. An x of 64 is one past the last image
    // column, 63. "1 2" gives no size, and the menu has none yet to use.
    const ErrorCase cases[] = {
        {"image: img.png; ", "ERROR: syntax  \n"},
        {"image", "ERROR: syntax image\n"},
        {"image: img.png;menu 0 0 1 1", "ERROR: part.state 'menu 0 0 1 1'\n"},
        {"image: img.png;Menu.active: 0 0 1 1", "ERROR: part 'Menu.active: 0 0 1 1'\n"},
        {"image: img.png;menus.active: 0 0 1 1", "ERROR: part 'menus.active: 0 0 1 1'\n"},
        {"image: img.png;menu.Active: 0 0 1 1", "ERROR: state 'menu.Active: 0 0 1 1'\n"},
        {"image: img.png;menu.active.x: 0 0 1 1", "ERROR: state 'menu.active.x: 0 0 1 1'\n"},
        {"image: img.png;menu.active: 0 0 1 1 tile", "ERROR: repeat-x 'menu.active: 0 0 1 1 tile'\n"},
        {"image: img.png;menu.active: 0 0 1 1 repeat Repeat", "ERROR: repeat-y 'menu.active: 0 0 1 1 repeat Repeat'\n"},
        {"image: img.png;  menu.active: 64 0 1 1", "ERROR: copy image '  menu.active: 64 0 1 1'\n"},
        {"image: img.png;menu.active: 1 2", "ERROR: copy image 'menu.active: 1 2'\n"},
        // Numbers beyond 32 bits saturate, and x + w cannot overflow.
        {"image: img.png;menu.active: 2147483647 0 99999999999 1",
         "ERROR: copy image 'menu.active: 2147483647 0 99999999999 1'\n"},
        {"image: img.png;menu.active: -2147483648 -99999999999 -5 -1",
         "ERROR: copy image 'menu.active: -2147483648 -99999999999 -5 -1'\n"},
        {"#image: img.png;\nmenu.active: 0 0 1 1", "ERROR: copy image 'menu.active: 0 0 1 1'\n"},
    };
    for (const ErrorCase& c : cases) {
        // Both resets keep the cases independent: a menu size left by an earlier case could let "1
        // 2" succeed, and a leftover image would let the case with the commented-out image
        // statement pass.
        clearSkin(skin);
        releaseImage(image);
        EXPECT_FALSE(parse(c.text)) << c.text;
        EXPECT_EQ(messages, c.message) << c.text;
    }
}

TEST_F(ParseSkin, ImageErrorsPrintTheFileMessageFirst)
{
    EXPECT_FALSE(parse("image: missing.png;"));
    EXPECT_EQ(messages, "ERROR: open file. '" + dir.path()
                            + "/missing.png'\n"
                              "ERROR: load image 'image: missing.png'\n");
    EXPECT_FALSE(parse("image: bad.png"));
    // The decoder's message has no newline, so the two messages run together on one line.
    EXPECT_EQ(messages, "Not a PNG fileERROR: load image 'image: bad.png'\n");
}

TEST_F(ParseSkin, StopsAtTheFirstFailingStatement)
{
    EXPECT_FALSE(parse("image: img.png; menu.active: 0 0 1 1; min.bogus: 0 0 1 1; max.active: 0 0 1 1;"));
    // Statements take effect one by one: the menu cut before the error stays, and max is not
    // reached. A caller that wants all or nothing must discard the skin itself.
    EXPECT_EQ(part(PartId::Menu).width, 1u);
    EXPECT_EQ(part(PartId::Max).width, 0u);
    EXPECT_EQ(messages, "ERROR: state ' min.bogus: 0 0 1 1'\n");
}

TEST_F(ParseSkin, EveryPartNameIsKnown)
{
    std::string text = "image: img.png;";
    // The inactive state alone is enough to set a part's size.
    for (const char* name : kPartNames)
        text += std::string(name) + ".inactive: 0 0 2 2;";
    ASSERT_TRUE(parse(text)) << messages;
    for (const SkinPart& p : skin.parts)
        EXPECT_EQ(p.width, 2u);
}

} // namespace
} // namespace vorn
