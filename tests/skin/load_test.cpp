/*
 * Loads skins from definition files and checks the result, then checks the built-in definition and
 * image that stand in when a file cannot be used. loadSkin returns true in the fallback cases too,
 * so tests tell the outcome from the captured stderr text, the part sizes and the red byte of the
 * menu. The fixture keeps one skin for the whole test, so a test can load twice and see the first
 * result replaced. The last tests compare the built-in definition with a table and the built-in
 * image with its generator's output.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "skin/resource.h"
#include "skin/skin.h"
#include "skin/support/png_bytes.h"

namespace vorn {
namespace {

using test::Bytes;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// A 4 x 4 opaque image of one colour, so a loaded skin tells which image it came from.
Bytes solidPng(std::uint8_t red)
{
    Bytes rgba;
    for (int i = 0; i < 16; ++i)
        rgba.insert(rgba.end(), {red, 0, 0, 255});
    return test::makeRgbaPng(4, 4, rgba);
}

// A complete definition: every part's active state, 2 x 2 from the named image.
std::string fullDefinition(const std::string& image)
{
    // Cutting 2 by 2 at (1, 1) stays inside the 4 by 4 test image. Active alone is enough for a
    // complete skin, because loading fills the missing states from it.
    std::string text = "image: " + image + ";\r\n";
    for (const char* name : kPartNames)
        text += std::string(name) + ".active: 1 1 2 2;\r\n";
    return text;
}

// The red byte of the menu's active pixels: 200 for the test images, something else for the
// built-in skin.
int menuRed(const Skin& skin) { return skin[PartId::Menu].state[Active].pixels[2]; }

// Completeness alone does not settle it, as a skin loaded from a file is complete too. The sizes
// do: parts from fullDefinition are 2 by 2, and the example skin's caption is 16 high, not 15.
bool isBuiltin(const Skin& skin)
{
    return isSkinComplete(skin) && skin[PartId::CaptionCenter].height == 15 && skin[PartId::Min].width == 12;
}

class LoadSkin : public testing::Test {
protected:
    // The working directory belongs to the whole process, so a test that changed it must put it
    // back for the tests after it. This runs before dir is destroyed.
    void TearDown() override
    {
        clearSkin(skin);
        if (!savedCwd.empty()) {
            EXPECT_EQ(chdir(savedCwd.c_str()), 0);
        }
    }
    // Loads into skin without clearing it first; a null path asks for the built-in skin. messages
    // keeps the stderr text of the latest call only.
    bool load(const char* path)
    {
        CaptureStderr();
        const bool ok = loadSkin(skin, path);
        messages = GetCapturedStderr();
        return ok;
    }
    // Saves the current directory before leaving it. Call it once per test: a second call would
    // save the temporary directory, and TearDown would not get back to the start. It returns void
    // because the ASSERT macros need that.
    void enter(const std::string& where)
    {
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        savedCwd = cwd;
        ASSERT_EQ(chdir(where.c_str()), 0);
    }

    test::TempDir dir;
    Skin skin;
    std::string messages;
    std::string savedCwd;
};

TEST_F(LoadSkin, ImagesResolveAgainstTheDefinitionsDirectory)
{
    dir.write("skins/a.txt", fullDefinition("b.png"));
    dir.write("skins/b.png", solidPng(200));
    // A decoy one level up: red 100 in the menu would mean that the name was resolved against the
    // wrong directory.
    dir.write("b.png", solidPng(100));
    ASSERT_TRUE(load((dir.path() + "/skins/a.txt").c_str())) << messages;
    EXPECT_EQ(messages, "");
    EXPECT_EQ(menuRed(skin), 200);
    EXPECT_EQ(skin[PartId::Menu].width, 2u);
    EXPECT_TRUE(isSkinComplete(skin));
}

// A PNG named where the definition belongs (as -skinbmp suggests): one message line, of printable
// text only, and the built-in skin.
TEST_F(LoadSkin, AnImageGivenAsTheDefinitionGivesOnePrintableLine)
{
    dir.write("skin.png", solidPng(200));
    EXPECT_TRUE(load((dir.path() + "/skin.png").c_str()));
    EXPECT_TRUE(isBuiltin(skin));
    ASSERT_EQ(std::count(messages.begin(), messages.end(), '\n'), 1) << messages;
    EXPECT_EQ(messages.rfind("ERROR: ", 0), 0u) << messages;
    EXPECT_EQ(messages.back(), '\n');
    // Leaves out the final newline. Where char is signed, a byte from 0x80 up is negative and
    // fails the first comparison.
    for (size_t i = 0; i + 1 < messages.size(); ++i)
        EXPECT_TRUE(messages[i] >= 0x20 && messages[i] < 0x7F) << i << ": " << messages;
    // The first byte of a PNG, 0x89, must appear in the message as the four characters \x89.
    EXPECT_NE(messages.find("\\x89PNG"), std::string::npos) << messages;
}

// The example skin of the manual loads as it is, without a message, and is its own look; its
// files are what their script draws.
TEST_F(LoadSkin, TheExampleSkinLoadsWithoutAMessage)
{
    const std::string skins = std::string(VORN_SOURCE_DIR) + "/docs/skins";
    ASSERT_TRUE(load((skins + "/slate.txt").c_str())) << messages;
    EXPECT_EQ(messages, "");
    EXPECT_TRUE(isSkinComplete(skin));
    EXPECT_FALSE(isBuiltin(skin));
    EXPECT_EQ(skin[PartId::CaptionCenter].height, 16u);
    EXPECT_EQ(skin[PartId::FrameLeftCenter].width, 4u);
    EXPECT_EQ(skin[PartId::VscrollBarCenter].width, 12u);

    // Runs the script into the temporary directory, so this test needs python3. The files it makes
    // are then compared byte for byte with those in docs/skins.
    const std::string cmd = "python3 " + skins + "/make_slate.py " + dir.path();
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    const auto read = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    };
    EXPECT_EQ(read(dir.path() + "/slate.txt"), read(skins + "/slate.txt"));
    EXPECT_EQ(read(dir.path() + "/slate.png"), read(skins + "/slate.png"));
}

TEST_F(LoadSkin, PathWithoutSeparatorUsesTheCurrentDirectory)
{
    dir.write("a.txt", fullDefinition("b.png"));
    dir.write("b.png", solidPng(200));
    enter(dir.path());
    ASSERT_TRUE(load("a.txt")) << messages;
    EXPECT_EQ(menuRed(skin), 200);
}

TEST_F(LoadSkin, BackslashSeparatesTooAndTheLaterSeparatorWins)
{
    // "D:\skins\a.txt" names a file in the current directory here; its directory part is
    // "D:\skins", so b.png is looked up as "D:\skins/b.png".
    dir.write("D:\\skins\\a.txt", fullDefinition("b.png"));
    dir.write("D:\\skins/b.png", solidPng(200));
    enter(dir.path());
    ASSERT_TRUE(load("D:\\skins\\a.txt")) << messages;
    EXPECT_EQ(menuRed(skin), 200);

    // Here the slash comes after the backslash, so the directory part is "x\y". Splitting at the
    // backslash would look for b.png in "x".
    dir.write("x\\y/a.txt", fullDefinition("b.png"));
    dir.write("x\\y/b.png", solidPng(200));
    ASSERT_TRUE(load("x\\y/a.txt")) << messages;
}

TEST_F(LoadSkin, FallsBackToTheBuiltinSkin)
{
    const std::string missing = dir.path() + "/missing.txt";
    const std::string empty = dir.write("empty.txt", std::string());
    // The image loads, but "tile" is neither scale nor repeat, so the second statement fails.
    const std::string broken = dir.write("broken.txt", "image: b.png;\r\nmenu.active 0 0 1 1 tile;\r\n");
    // Valid text, so no message, but one part alone does not make a complete skin.
    const std::string partial = dir.write("partial.txt", "image: b.png;\r\nmenu.active: 0 0 1 1;\r\n");
    const std::string noImage = dir.write("noimage.txt", "#image: b.png;\r\nmenu.active: 0 0 1 1;\r\n");
    // Every part is cut before the blank is reached, yet the blank forms a last statement without
    // tokens, and that error discards the whole skin.
    const std::string trailingBlank = dir.write("blank.txt", fullDefinition("b.png") + " ");
    const std::string commentsOnly = dir.write("comments.txt", "# nothing\r\n! here\r\n");
    dir.write("b.png", solidPng(200));
    struct Case {
        const char* path;
        std::string message;
    } cases[] = {
        {nullptr, ""},
        {missing.c_str(), "ERROR: open file. '" + missing + "'\n"},
        {empty.c_str(), "ERROR: size zero. '" + empty + "'\n"},
        {broken.c_str(), "ERROR: repeat-x 'menu.active 0 0 1 1 tile'\n"},
        {partial.c_str(), ""},
        {noImage.c_str(), "ERROR: copy image 'menu.active: 0 0 1 1'\n"},
        {trailingBlank.c_str(), "ERROR: syntax  \n"},
        {commentsOnly.c_str(), ""},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(load(c.path)) << (c.path ? c.path : "no path");
        EXPECT_EQ(messages, c.message);
        EXPECT_TRUE(isBuiltin(skin));
        // The partial definition names an image with red 200 for the menu, so this shows that its
        // menu does not remain in the fallback skin.
        EXPECT_NE(menuRed(skin), 200);
    }
}

TEST_F(LoadSkin, AnImageThatEndsEarlyOrLiesAboutItsLengthFallsBackAtOnce)
{
    // An IDAT whose length field claims about 2 GB takes the rest of the file as image data and
    // runs past its end; a cut file ends inside the image data. Either read stops at the end.
    Bytes lying = solidPng(200);
    // The signature takes 8 bytes and the IHDR chunk 25: 4 length, 4 type, 13 data, 4 checksum. So
    // the next chunk's length field starts at byte 33 and its type 4 bytes later.
    const std::size_t idat = 8 + 25;
    ASSERT_EQ(std::string(lying.begin() + idat + 4, lying.begin() + idat + 8), "IDAT");
    // Chunk lengths are big-endian. 0x7FFFFF00 is just below 2^31 - 1, the largest length PNG
    // allows, so the field itself is valid and the read runs into the end of the file.
    lying[idat] = 0x7F;
    lying[idat + 1] = 0xFF;
    lying[idat + 2] = 0xFF;
    lying[idat + 3] = 0x00;
    Bytes cut = solidPng(200);
    // The last 12 bytes are the empty IEND chunk, so cutting 20 also takes 8 bytes from the chunk
    // before it: its 4-byte checksum and 4 bytes of data.
    cut.resize(cut.size() - 20);
    dir.write("lying.png", lying);
    dir.write("cut.png", cut);
    dir.write("big.png", solidPng(200));
    std::filesystem::resize_file(dir.path() + "/big.png", kMaxSkinFileBytes + 1);
    // This definition is itself padded beyond the bound, so its image is never looked at and only
    // the file message appears.
    const std::string big = dir.write("big.txt", fullDefinition("cut.png"));
    std::filesystem::resize_file(big, kMaxSkinFileBytes + 1);
    struct Case {
        std::string path;
        std::string message;
    } cases[] = {
        {dir.write("lying.txt", fullDefinition("lying.png")), "Read ErrorERROR: load image 'image: lying.png'\n"},
        {dir.write("cut.txt", fullDefinition("cut.png")), "Read ErrorERROR: load image 'image: cut.png'\n"},
        {dir.write("bigimage.txt", fullDefinition("big.png")),
         "ERROR: file read. '" + dir.path() + "/big.png'\nERROR: load image 'image: big.png'\n"},
        {big, "ERROR: file read. '" + big + "'\n"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(load(c.path.c_str())) << c.path;
        // libpng may warn about the length before the read error.
        EXPECT_TRUE(messages.size() >= c.message.size()
                    && messages.compare(messages.size() - c.message.size(), c.message.size(), c.message) == 0)
            << messages;
        EXPECT_TRUE(isBuiltin(skin)) << c.path;
        EXPECT_NE(menuRed(skin), 200) << c.path;
    }
}

TEST_F(LoadSkin, ReplacesWhatTheSkinHeldBefore)
{
    dir.write("a.txt", fullDefinition("b.png"));
    dir.write("b.png", solidPng(200));
    // First a caption 15 high from the built-in skin, then one 2 high from the file: old sizes
    // must not survive the second load.
    ASSERT_TRUE(load(nullptr));
    ASSERT_TRUE(load((dir.path() + "/a.txt").c_str()));
    EXPECT_EQ(skin[PartId::CaptionCenter].height, 2u);
    EXPECT_EQ(menuRed(skin), 200);
}

TEST_F(LoadSkin, BuiltinSkinHasTheDefaultGeometry)
{
    ASSERT_TRUE(load(nullptr));
    EXPECT_EQ(messages, "");
    ASSERT_TRUE(isSkinComplete(skin));
    struct Size {
        PartId id;
        std::uint32_t width, height;
    } sizes[] = {
        {PartId::Background, 128, 90},
        {PartId::Menu, 15, 15},
        {PartId::CaptionLeft, 1, 15},
        {PartId::CaptionCenter, 1, 15},
        {PartId::CaptionRight, 1, 15},
        {PartId::Min, 12, 15},
        {PartId::Max, 12, 15},
        {PartId::Close, 15, 15},
        {PartId::FrameRightCenter, 3, 1},
        {PartId::FrameBottomCenter, 1, 3},
        {PartId::FrameLeftCenter, 3, 1},
        {PartId::FrameBottomLeft, 3, 3},
        {PartId::VscrollUp, 10, 10},
        {PartId::VscrollDown, 10, 10},
        {PartId::VscrollBarTop, 10, 2},
        {PartId::VscrollBarCenter, 10, 1},
        {PartId::VscrollBarBottom, 10, 2},
        {PartId::VscrollBackground, 10, 1},
    };
    for (const Size& s : sizes) {
        EXPECT_EQ(skin[s.id].width, s.width) << kPartNames[int(s.id)];
        EXPECT_EQ(skin[s.id].height, s.height) << kPartNames[int(s.id)];
    }
    // Background stretches, every other part tiles; missing states come from the active one.
    EXPECT_EQ(skin[PartId::Background].state[Active].tileMode, 0);
    EXPECT_EQ(skin[PartId::Background].state[Inactive].pixels, skin[PartId::Background].state[Active].pixels);
    // The menu has no push row in the definition, so it gets the active pixels. The close button
    // has a row of its own for each of the three states.
    EXPECT_EQ(skin[PartId::Menu].state[Push].pixels, skin[PartId::Menu].state[Active].pixels);
    EXPECT_NE(skin[PartId::Close].state[Push].pixels, skin[PartId::Close].state[Active].pixels);
    EXPECT_NE(skin[PartId::Close].state[Inactive].pixels, skin[PartId::Close].state[Active].pixels);
    // Starts at 1 because part 0 is the background, the one part that does not tile.
    for (int i = 1; i < kPartCount; ++i)
        for (const PartStateImage& s : skin.parts[i].state)
            EXPECT_EQ(s.tileMode, RepeatX | RepeatY) << i;
}

TEST_F(LoadSkin, BuiltinBackgroundIsALightSeeThroughTexture)
{
    ASSERT_TRUE(load(nullptr));
    const Bytes& px = skin[PartId::Background].state[Active].pixels;
    std::uint8_t lo = 255, hi = 0;
    for (std::size_t i = 0; i < px.size(); i += 4) {
        const int a = px[i + 3];
        lo = std::min<std::uint8_t>(lo, a);
        hi = std::max<std::uint8_t>(hi, a);
        // (red 224, green 236, blue 240) premultiplied, truncated.
        ASSERT_EQ(px[i], std::uint8_t(240 * (a / 255.0)));
        // With alpha 200 the pixel is blue 188, green 185, red 175: 240 * 200 / 255 is 188.2, and
        // the fraction is dropped.
        ASSERT_EQ(px[i + 1], std::uint8_t(236 * (a / 255.0)));
        ASSERT_EQ(px[i + 2], std::uint8_t(224 * (a / 255.0)));
    }
    EXPECT_GE(lo, 184);
    EXPECT_LE(hi, 230);
    // A strict difference, so a background of one flat alpha would fail.
    EXPECT_LT(lo, hi);
}

TEST_F(LoadSkin, BuiltinFramePixelsAreMostlyAtAlpha230)
{
    ASSERT_TRUE(load(nullptr));
    std::size_t at230 = 0, total = 0;
    for (int i = 1; i <= 16; ++i) {
        for (const PartStateImage& s : skin.parts[i].state) {
            for (std::size_t p = 3; p < s.pixels.size(); p += 4) {
                at230 += s.pixels[p] == 230;
                ++total;
            }
        }
    }
    EXPECT_GT(at230 * 2, total);
}

// The built-in definition, statement by statement, in its order: part.state and x y w h.
struct Row {
    const char* statement;
    int x, y, w, h;
};
// Order counts, as the test walks the table and the text together. Inactive menu, caption, button
// and frame rows lie 55 columns right of their active ones (menu at x 0 and 55). Push rows of the
// caption and buttons lie 19 rows below (close at y 0 and 19). Inactive scrollbar rows repeat the
// active ones. A state without a row, such as the menu's push, is filled from the active state on
// loading.
const Row kBuiltin[] = {
    {"background.active", 0, 38, 128, 90},
    {"menu.active", 0, 0, 15, 15},
    {"caption-left.active", 15, 0, 1, 15},
    {"caption-center.active", 15, 0, 1, 15},
    {"caption-right.active", 15, 0, 1, 15},
    {"min.active", 16, 0, 12, 15},
    {"max.active", 28, 0, 12, 15},
    {"close.active", 40, 0, 15, 15},
    {"frame-right-top.active", 52, 15, 3, 1},
    {"frame-right-center.active", 52, 15, 3, 1},
    {"frame-right-bottom.active", 52, 15, 3, 1},
    {"frame-bottom-right.active", 52, 16, 3, 3},
    {"frame-bottom-center.active", 4, 16, 1, 3},
    {"frame-bottom-left.active", 0, 16, 3, 3},
    {"frame-left-bottom.active", 0, 15, 3, 1},
    {"frame-left-center.active", 0, 15, 3, 1},
    {"frame-left-top.active", 0, 15, 3, 1},
    {"menu.inactive", 55, 0, 15, 15},
    {"caption-left.inactive", 70, 0, 1, 15},
    {"caption-center.inactive", 70, 0, 1, 15},
    {"caption-right.inactive", 70, 0, 1, 15},
    {"min.inactive", 71, 0, 12, 15},
    {"max.inactive", 83, 0, 12, 15},
    {"close.inactive", 95, 0, 15, 15},
    {"frame-right-top.inactive", 107, 15, 3, 1},
    {"frame-right-center.inactive", 107, 15, 3, 1},
    {"frame-right-bottom.inactive", 107, 15, 3, 1},
    {"frame-bottom-right.inactive", 107, 16, 3, 3},
    {"frame-bottom-center.inactive", 59, 16, 1, 3},
    {"frame-bottom-left.inactive", 55, 16, 3, 3},
    {"frame-left-bottom.inactive", 55, 15, 3, 1},
    {"frame-left-center.inactive", 55, 15, 3, 1},
    {"frame-left-top.inactive", 55, 15, 3, 1},
    {"caption-left.push", 15, 19, 1, 15},
    {"caption-center.push", 15, 19, 1, 15},
    {"caption-right.push", 15, 19, 1, 15},
    {"min.push", 16, 19, 12, 15},
    {"max.push", 28, 19, 12, 15},
    {"close.push", 40, 19, 15, 15},
    {"vscroll-up.active", 56, 20, 10, 10},
    {"vscroll-background.active", 104, 29, 10, 1},
    {"vscroll-bar-top.active", 104, 19, 10, 2},
    {"vscroll-bar-center.active", 104, 21, 10, 1},
    {"vscroll-bar-bottom.active", 104, 22, 10, 2},
    {"vscroll-down.active", 80, 19, 10, 10},
    {"vscroll-up.inactive", 56, 20, 10, 10},
    {"vscroll-background.inactive", 104, 29, 10, 1},
    {"vscroll-bar-top.inactive", 104, 19, 10, 2},
    {"vscroll-bar-center.inactive", 104, 21, 10, 1},
    {"vscroll-bar-bottom.inactive", 104, 22, 10, 2},
    {"vscroll-down.inactive", 80, 19, 10, 10},
    {"vscroll-up.push", 68, 20, 10, 10},
    {"vscroll-bar-top.push", 104, 24, 10, 2},
    {"vscroll-bar-center.push", 104, 26, 10, 1},
    {"vscroll-bar-bottom.push", 104, 27, 10, 2},
    {"vscroll-down.push", 92, 19, 10, 10},
};

TEST(BuiltinDefinition, HoldsTheTableInOrder)
{
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(readBuiltinResource(BuiltinResource::SkinText, bytes));
    const std::string text(bytes.begin(), bytes.end());
    // The image line is commented out, so parsing this text loads no image; the built-in one is a
    // resource of its own.
    EXPECT_EQ(text.rfind("#image: skin.png;\r\n", 0), 0u);
    EXPECT_NE(text.find("\r\n#background.inactive:           0  38 128  90 scale  scale  1.0;\r\n"), std::string::npos);
    // A tab does not separate tokens in a definition, so one between two fields would join them.
    EXPECT_EQ(text.find('\t'), std::string::npos);
    // Lines are joined without their CR LF, so a blank after a semicolon would become part of the
    // next statement, and at the very end of the text it would be a syntax error.
    EXPECT_EQ(text.find("; "), std::string::npos);

    std::vector<std::string> lines;
    std::size_t start = 0;
    // start points just past the last CR LF found, so it equals the text's size only if no
    // unterminated line follows.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "every line ends with CR LF";

    std::size_t row = 0;
    for (const std::string& line : lines) {
        // Finds a lone CR or LF, which the split above does not break at.
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
        if (line.empty() || line[0] == '#')
            continue;
        ASSERT_LT(row, std::size(kBuiltin)) << line;
        const Row& r = kBuiltin[row++];
        // Stream extraction splits at white space alone, so statement keeps its colon and factor
        // its semicolon.
        std::istringstream in(line);
        std::string statement, xmode, ymode, factor;
        int x, y, w, h;
        in >> statement >> x >> y >> w >> h >> xmode >> ymode >> factor;
        EXPECT_EQ(statement, std::string(r.statement) + ":");
        EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({r.x, r.y, r.w, r.h})) << line;
        // row has already moved on, so 1 means the first table row, the background.
        const char* mode = row == 1 ? "scale" : "repeat";
        EXPECT_EQ(xmode, mode) << line;
        EXPECT_EQ(ymode, mode) << line;
        EXPECT_EQ(factor, "1.0;") << line;
    }
    // Catches rows missing from the end of the text.
    EXPECT_EQ(row, std::size(kBuiltin));
}

TEST(BuiltinImage, Is128By128Rgba)
{
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(readBuiltinResource(BuiltinResource::SkinImage, bytes));
    // The signature and the whole IHDR chunk take 33 bytes. The IHDR fields start at byte 16,
    // after 8 bytes of signature, 4 of length and 4 of type.
    ASSERT_GT(bytes.size(), 33u);
    // IHDR: width, height, bit depth 8, colour type 6.
    EXPECT_EQ(Bytes(bytes.begin() + 16, bytes.begin() + 26), (Bytes{0, 0, 0, 128, 0, 0, 0, 128, 8, 6}));
    SkinImage image;
    ASSERT_TRUE(decodePng(image, bytes.data(), bytes.size()));
    EXPECT_EQ(image.width, 128u);
    EXPECT_EQ(image.height, 128u);
}

TEST(BuiltinImage, IsWhatItsGeneratorDraws)
{
    if (std::system("python3 --version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no python3";
    test::TempDir dir;
    const std::string out = dir.path() + "/skin.png";
    // VORN_SOURCE_DIR must be a string literal, since it is pasted between two others. The single
    // quotes keep blanks in either path from splitting the command.
    const std::string command = "python3 '" VORN_SOURCE_DIR "/tools/gen_skin_png.py' '" + out + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::vector<std::uint8_t> drawn, committed;
    std::size_t length = 0;
    ASSERT_TRUE(readWholeFile(out.c_str(), drawn, length));
    ASSERT_TRUE(readBuiltinResource(BuiltinResource::SkinImage, committed));
    // Compared as pixels: another zlib may compress the same rows differently.
    SkinImage a, b;
    // length, not drawn.size(): the buffer has one zero more than the file.
    ASSERT_TRUE(decodePng(a, drawn.data(), length));
    ASSERT_TRUE(decodePng(b, committed.data(), committed.size()));
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_TRUE(a.pixels == b.pixels) << "resources/skin.png differs from what tools/gen_skin_png.py draws";
}

} // namespace
} // namespace vorn
