// The user's manual and the manual page against the option table: every option has its entry in
// both, the manual page is the one its generator makes from the manual, and the example resource
// file loads without a message.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "config/options.h"

namespace vorn {
namespace {

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

const std::string kDocs = std::string(VORN_SOURCE_DIR) + "/docs/";

// The manual's entry for a name is a table row that starts with it in code quotes; the manual
// page's is that row's tag, in bold.
bool manualHas(const std::string& manual, const std::string& name)
{
    return manual.find("\n| `" + name + "` |") != std::string::npos;
}

std::string manForm(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    return out;
}

bool manPageHas(const std::string& page, const std::string& name)
{
    return page.find("\n.TP\n\\fB" + manForm(name) + "\\fR\n") != std::string::npos;
}

bool mentions(const std::string& text, const std::string& code)
{
    return text.find("`" + code + "`") != std::string::npos;
}

TEST(Manual, EveryOptionHasAnEntryInTheManualAndTheManualPage)
{
    const std::string manual = readAll(kDocs + "manual.md");
    const std::string page = readAll(kDocs + "vorn.1");
    ASSERT_FALSE(manual.empty());
    ASSERT_FALSE(page.empty());
    Options o;
    size_t rows = 0;
    for (const OptionEntry& e : optionTable(o)) {
        if (!e.key && !e.shortName)
            break;
        ++rows;
        // Options without a resource key are listed by their short name.
        const std::string name = e.key ? e.key : e.shortName;
        EXPECT_TRUE(manualHas(manual, name)) << name << " has no row in docs/manual.md";
        EXPECT_TRUE(manPageHas(page, name)) << name << " has no entry in docs/vorn.1";
        if (e.key && e.shortName) {
            EXPECT_TRUE(mentions(manual, std::string("-") + e.shortName))
                << "the command-line form -" << e.shortName << " of " << e.key << " is not in the manual";
        }
    }
    EXPECT_GE(rows, 89u);
}

// A telling negative: a name that is no option has no entry, so the checks above can fail.
TEST(Manual, AnUnknownNameHasNoEntry)
{
    EXPECT_FALSE(manualHas(readAll(kDocs + "manual.md"), "noSuchOption"));
    EXPECT_FALSE(manPageHas(readAll(kDocs + "vorn.1"), "noSuchOption"));
}

TEST(Manual, TheManualPageIsGeneratedFromTheManual)
{
    const std::string out = std::string(VORN_BINARY_DIR) + "/vorn_regenerated.1";
    const std::string cmd =
        std::string("python3 ") + VORN_SOURCE_DIR + "/tools/gen_manpage.py " + kDocs + "manual.md " + out;
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    EXPECT_EQ(readAll(out), readAll(kDocs + "vorn.1")) << "run: " << cmd << " and commit docs/vorn.1";
}

// man's own checks (groff warnings), when man is installed.
TEST(Manual, TheManualPageRendersWithoutWarnings)
{
    if (std::system("command -v man >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "man is not installed";
    const std::string err = std::string(VORN_BINARY_DIR) + "/vorn_man_warnings.txt";
    const std::string cmd = "man --warnings -E UTF-8 -l " + kDocs + "vorn.1 >/dev/null 2>" + err;
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    EXPECT_EQ(readAll(err), "");
}

TEST(Manual, TheExampleResourceFileLoadsWithoutAMessage)
{
    Options o;
    testing::internal::CaptureStderr();
    const bool read = o.applyResourceFile(kDocs + "Xdefaults.example", "Vorn");
    const std::string messages = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(read);
    EXPECT_EQ(messages, "");
    EXPECT_EQ(o.saveLines, 5000);
    EXPECT_EQ(o.fontSize[0], 16);
    EXPECT_EQ(o.geometry.columns, 100u);
    EXPECT_EQ(o.multichar_encoding, 4); // UTF-8
    EXPECT_EQ(o.cjkWidth, 0);
    EXPECT_NE(o.accelerators[2].virtualKey, 0); // scrollLineUp bound
}

} // namespace
} // namespace vorn
