#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gdi/charmap.h"
#include "gdi/clusterglyphs.h"
#include "tests/gdi/support/cmap_fixture.h"

namespace vorn {
namespace {

TEST(DecodeUnits, PairsBecomeOneCodePointAndLoneHalvesStay)
{
    struct Case {
        std::u16string text;
        std::u32string want;
    } cases[] = {
        {u"e\u0301", U"e\u0301"},
        {u"\xD83D\xDE00", U"\U0001F600"},
        {u"\xD842\xDFB7\u0301", U"\U00020BB7\u0301"},
        {u"a\xD83D", U"a\xD83D"},           // a high half at the end
        {u"\xDE00\xD83D", U"\xDE00\xD83D"}, // halves in the wrong order
        {u"", U""},
    };
    for (const Case& c : cases) {
        char32_t out[8];
        const size_t n = decodeUnits(c.text.data(), c.text.size(), out, 8);
        EXPECT_EQ(std::u32string(out, n), c.want);
    }
    char32_t two[2];
    EXPECT_EQ(decodeUnits(u"abc", 3, two, 2), 2u);
}

TEST(FindGlyph, TakesThePreferredFacesFirstThenTheOrder)
{
    CharMap latin, emoji, both;
    ASSERT_TRUE(latin.load(testing::cmapTable({{3, 1, testing::bmpSubtable()}})));
    ASSERT_TRUE(emoji.load(testing::cmapTable({{3, 10, testing::fullSubtable()}})));
    ASSERT_TRUE(both.load(testing::cmapTable({{3, 10, testing::format12({{'A', 'A', 7}, {0x300, 0x300, 8}})}})));
    const CharMap* maps[] = {&latin, nullptr, &emoji, &both};
    struct Case {
        char32_t cp;
        int preferred, then;
        int face;
        uint32_t glyph;
    } cases[] = {
        {'A', -1, -1, 0, 10},   {0x1F600, -1, -1, 2, 500}, {0x1F600, 3, -1, 2, 500},
        {'A', 3, -1, 3, 7},     {0x300, 2, 3, 3, 8},       {0x300, 2, 0, 0, 20},
        {0x301, -1, -1, -1, 0}, {'A', 1, -1, 0, 10},       {'A', 9, -7, 0, 10},
    };
    for (const Case& c : cases) {
        const FaceGlyph found = findGlyph(c.cp, maps, 4, c.preferred, c.then);
        EXPECT_EQ(found.face, c.face) << std::hex << uint32_t(c.cp);
        EXPECT_EQ(found.glyph, c.glyph) << std::hex << uint32_t(c.cp);
    }
}

TEST(FittedFontHeight, ShrinksByTheTighterRatioOnly)
{
    struct Case {
        int32_t inkWidth, inkHeight, boxWidth, boxHeight, want;
    } cases[] = {
        {12, 12, 16, 16, 16}, // fits: the cell height stays, nothing is enlarged
        {20, 12, 16, 16, 12}, // too wide: 16 * 16 / 20
        {10, 32, 16, 16, 8},  // too tall: 16 * 16 / 32
        {32, 20, 16, 16, 8},  // both: the tighter
        {1, 1, 16, 16, 16},   // a blank
        {4000, 10, 1, 16, 1}, // never below one pixel
    };
    for (const Case& c : cases) {
        GlyphInk ink;
        ink.width = c.inkWidth;
        ink.height = c.inkHeight;
        EXPECT_EQ(fittedFontHeight(16, ink, c.boxWidth, c.boxHeight), c.want) << c.inkWidth << "x" << c.inkHeight;
    }
}

GlyphInk ink(int32_t left, int32_t top, int32_t width, int32_t height, int32_t advance)
{
    GlyphInk g;
    g.left = left;
    g.top = top;
    g.width = width;
    g.height = height;
    g.advance = advance;
    return g;
}

TEST(CentredPlacement, CentresInkInTheBoxAndKeepsItInside)
{
    EXPECT_EQ(centredPen(100, 16, ink(0, 10, 12, 12, 12)), 102);
    EXPECT_EQ(centredPen(100, 16, ink(1, 10, 14, 12, 16)), 100); // the ink starts a pixel right of the pen
    EXPECT_EQ(centredPen(100, 16, ink(0, 0, 1, 1, 5)), 100);     // a blank at the box's left
    // A 16-pixel font whose ink lies within it: centred, the baseline at top + ascent.
    EXPECT_EQ(centredBaseline(32, 16, 16, 12, ink(0, 10, 12, 12, 12)), 44);
    // A smaller font is centred: 3 pixels down.
    EXPECT_EQ(centredBaseline(32, 16, 10, 8, ink(0, 8, 8, 8, 8)), 43);
    // Ink reaching below the box is moved up into it.
    EXPECT_EQ(centredBaseline(32, 16, 16, 12, ink(0, 10, 12, 15, 12)), 43);
    // Ink too tall for the box keeps its top in it.
    EXPECT_EQ(centredBaseline(32, 16, 16, 12, ink(0, 14, 12, 20, 12)), 46);
}

TEST(MarkPen, KeepsTheFontsPlacementOverTheBaseElseCentresOnIt)
{
    const GlyphInk e = ink(0, 7, 8, 7, 8); // a base from the cell's font, drawn at pen 96
    struct Case {
        const char* what;
        GlyphInk base, mark;
        int32_t want;
    } cases[] = {
        // A zero-advance mark hanging back over the character before it stays where the font puts it.
        {"hanging mark", e, ink(-5, 10, 3, 3, 0), 104},
        // A spacing accent (its ink right of the base) is centred on the base's ink: 98..102.
        {"spacing accent", e, ink(2, 13, 4, 1, 8), 96},
        // A mark far to the left (a font made for wider bases) is centred too.
        {"far left", e, ink(-12, 10, 3, 3, 0), 110},
        // Over a blank base, on the cell's centre (100): ink 98..101.
        {"blank base", ink(0, 0, 1, 1, 8), ink(-5, 10, 3, 3, 0), 103},
    };
    for (const Case& c : cases)
        EXPECT_EQ(markPen(96, c.base, 100, c.mark), c.want) << c.what;
}

TEST(MarkStack, StacksMarksAboveAndBelowTheBase)
{
    // A base with ink from y 37 to 44 (baseline 44), in a tall cell from y 24 to 56, gap 1.
    const GlyphInk e = ink(0, 7, 8, 7, 8);
    MarkStack stack(44, e, 24, 56, 1);
    // An acute drawn at 34..37 comes down to end a pixel above the base: 33..36.
    EXPECT_EQ(stack.place(ink(-5, 10, 3, 3, 0)), 43);
    // A second mark above stacks on the first: 30..32.
    EXPECT_EQ(stack.place(ink(-5, 13, 3, 2, 0)), 43);
    // A dot below, drawn at 45..47, hangs a pixel under the base, as it is.
    EXPECT_EQ(stack.place(ink(-4, -1, 2, 2, 0)), 44);
    // A second dot below hangs under the first: 48..50.
    EXPECT_EQ(stack.place(ink(-4, -1, 2, 2, 0)), 47);
    // An overlay across the base's middle stays where the font puts it.
    EXPECT_EQ(stack.place(ink(-8, 5, 8, 2, 0)), 44);
    // A mark without ink is drawn on the base's baseline.
    EXPECT_EQ(stack.place(ink(0, 0, 1, 1, 0)), 44);
}

TEST(MarkStack, KeepsMarksInTheCell)
{
    // The same base in a cell from y 32 to 48.
    MarkStack stack(44, ink(0, 7, 8, 7, 8), 32, 48, 1);
    EXPECT_EQ(stack.place(ink(-5, 10, 3, 3, 0)), 43); // 33..36
    // A second mark above would reach 30: it stays at the cell's top, 32..34.
    EXPECT_EQ(stack.place(ink(-5, 13, 3, 2, 0)), 45);
    EXPECT_EQ(stack.place(ink(-4, -1, 2, 2, 0)), 44); // 45..47
    // A second dot below would end at 51: it ends at the cell's bottom, 46..48.
    EXPECT_EQ(stack.place(ink(-4, -1, 2, 2, 0)), 45);
}

TEST(MarkStack, LeavesMarksOfABlankBaseWhereTheFontPutsThemButInTheCell)
{
    MarkStack stack(44, ink(0, 0, 1, 1, 8), 32, 48, 1);
    EXPECT_EQ(stack.place(ink(-5, 10, 3, 3, 0)), 44);
    EXPECT_EQ(stack.place(ink(-5, 14, 3, 3, 0)), 46); // its top at 30 comes down to the cell's
}

// The fallback faces are the ones the Wine prefix links, in the same order.
TEST(FallbackFaces, AreThePrefixsLinkedFacesInItsOrder)
{
    std::ifstream in(VORN_SOURCE_DIR "/tools/wineprefix.sh");
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    const std::string script = text.str();
    const size_t start = script.find("/d '");
    ASSERT_NE(start, std::string::npos);
    const size_t end = script.find('\'', start + 4);
    ASSERT_NE(end, std::string::npos);
    // Entries "file,Face" separated by \0.
    std::vector<std::string> faces;
    std::string list = script.substr(start + 4, end - start - 4);
    for (size_t at = 0; at <= list.size();) {
        size_t next = list.find("\\0", at);
        if (next == std::string::npos)
            next = list.size();
        const std::string entry = list.substr(at, next - at);
        faces.push_back(entry.substr(entry.find(',') + 1));
        at = next + 2;
    }
    ASSERT_EQ(faces.size(), kFallbackFaceCount);
    for (size_t i = 0; i < kFallbackFaceCount; ++i)
        EXPECT_EQ(faces[i], kFallbackFaces[i]);
    EXPECT_STREQ(kFallbackFaces[kMarkFallbackFace], "Symbola");
}

} // namespace
} // namespace vorn
