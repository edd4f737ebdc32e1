// The locale's defaults for the session encoding and the CJK width, and how the resource file
// and the command line still override them.

#include "config/locale.h"
#include "config/options.h"
#include "tests/config/support/options_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace vorn {
namespace {

// The numbers that LocaleDefaults::encoding and Options::multichar_encoding hold for the three
// encodings.
constexpr uint8_t SJIS = 1, EUCJP = 2, UTF8 = 4;

TEST(LocaleName, FirstSetOfLcAllLcCtypeLang)
{
    // The arguments stand in order of precedence, so a set LC_ALL hides both others.
    EXPECT_EQ(localeName("ja_JP.UTF-8", "C", "de_DE.UTF-8"), "ja_JP.UTF-8");
    EXPECT_EQ(localeName(nullptr, "C", "de_DE.UTF-8"), "C");
    EXPECT_EQ(localeName("", "", "de_DE.UTF-8"), "de_DE.UTF-8"); // an empty variable counts as unset
    EXPECT_EQ(localeName(nullptr, nullptr, nullptr), "");
}

struct LocaleCase {
    const char* locale;
    uint8_t encoding;
    bool cjkWidth;
};

// gtest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of
// LocaleCase. A failing case is then shown by its locale name instead of its bytes.
void PrintTo(const LocaleCase& c, std::ostream* os) { *os << '"' << c.locale << '"'; }

class Defaults : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(Defaults, FromTheLocale)
{
    const LocaleCase& c = GetParam();
    const LocaleDefaults d = localeDefaults(c.locale);
    EXPECT_EQ(d.encoding, c.encoding);
    EXPECT_EQ(d.cjkWidth, c.cjkWidth);
}

// The codeset picks the encoding, and one that is none of the three, such as ISO-8859-1, falls
// back to SJIS. The width is on for ja, zh and ko, but also for en_US.SJIS and fr_FR.eucJP, where
// the codeset alone decides. The modifier @cjknarrow turns it off again, while @euro changes
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Locales, Defaults,
    ::testing::Values(LocaleCase{"", SJIS, true}, // no locale at all
                      LocaleCase{"C", SJIS, false}, LocaleCase{"POSIX", SJIS, false},
                      LocaleCase{"C.UTF-8", UTF8, false}, LocaleCase{"C.utf8", UTF8, false},
                      LocaleCase{"en_US.UTF-8", UTF8, false}, LocaleCase{"de_DE.UTF-8@euro", UTF8, false},
                      LocaleCase{"en_US.ISO-8859-1", SJIS, false}, LocaleCase{"ja_JP.UTF-8", UTF8, true},
                      LocaleCase{"ja_JP.eucJP", EUCJP, true}, LocaleCase{"ja_JP.EUC-JP", EUCJP, true},
                      LocaleCase{"ja_JP.SJIS", SJIS, true}, LocaleCase{"ja_JP.Shift_JIS", SJIS, true},
                      LocaleCase{"ja_JP.CP932", SJIS, true}, LocaleCase{"ja", SJIS, true},
                      LocaleCase{"zh_CN.UTF-8", UTF8, true}, LocaleCase{"ko_KR.UTF-8", UTF8, true},
                      LocaleCase{"ja_JP.UTF-8@cjknarrow", UTF8, false}, LocaleCase{"en_US.SJIS", SJIS, true},
                      LocaleCase{"fr_FR.eucJP", EUCJP, true}));

// Sets LC_ALL, LC_CTYPE and LANG for the life of the object, and puts them back after.
class ScopedLocale {
public:
    // Null unsets a variable, while an empty string sets it to empty. All three are changed each
    // time, so the environment of the test run can't leak into a case.
    ScopedLocale(const char* lcAll, const char* lcCtype, const char* lang)
    {
        for (int i = 0; i < 3; ++i) {
            const char* old = std::getenv(kNames[i]);
            had_[i] = old != nullptr;
            // Copied into a string, since the pointer from getenv may no longer be valid once
            // setenv or unsetenv has run.
            saved_[i] = old ? old : "";
            const char* value = i == 0 ? lcAll : i == 1 ? lcCtype : lang;
            if (value)
                setenv(kNames[i], value, 1);
            else
                unsetenv(kNames[i]);
        }
    }
    ~ScopedLocale()
    {
        for (int i = 0; i < 3; ++i) {
            // saved_ is empty both for an unset variable and for an empty one; had_ tells them
            // apart, so each comes back as it was.
            if (had_[i])
                setenv(kNames[i], saved_[i].c_str(), 1);
            else
                unsetenv(kNames[i]);
        }
    }

private:
    // The order matches the constructor's parameters and the slots of had_ and saved_.
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_CTYPE", "LANG"};
    bool had_[3];
    std::string saved_[3];
};

// One run of fillOptions: the environment, the file and the arguments going in, and the two
// options expected out. A null lcAll or lang leaves that variable unset.
struct FillCase {
    const char* name;
    const char* lcAll;
    const char* lang;
    std::string resources; // the .Xdefaults file
    std::vector<const char*> args;
    uint8_t encoding;
    uint8_t cjkWidth;
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class FillWithLocale : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillWithLocale, OptionsOverrideTheLocale)
{
    const FillCase& c = GetParam();
    test::ScratchDir dir;
    dir.write(".Xdefaults", c.resources);
    // HOME points at the scratch directory, so the .Xdefaults written above is read and not the
    // one of whoever runs the tests.
    test::ScopedHome home(dir.path());
    ScopedLocale locale(c.lcAll, nullptr, c.lang);
    Options o;
    test::Output r = test::fill(o, c.args);
    // Stops here on a failed fill and shows its captured error text, which says more than two
    // wrong values would.
    ASSERT_TRUE(r.result) << r.err;
    EXPECT_EQ(o.multichar_encoding, c.encoding);
    EXPECT_EQ(o.cjkWidth, c.cjkWidth);
}

// The width follows the locale and not the encoding finally chosen: "-km sjis" under C.UTF-8 gives
// SJIS with width 0. In the last case the locale gives UTF8, the file changes it to EUCJP, and the
// command line sets UTF8 again.
INSTANTIATE_TEST_SUITE_P(
    Table, FillWithLocale,
    ::testing::Values(
        FillCase{"noLocale", nullptr, nullptr, "", {}, SJIS, 1},
        FillCase{"utf8Locale", nullptr, "C.UTF-8", "", {}, UTF8, 0},
        FillCase{"lcAllFirst", "ja_JP.eucJP", "C.UTF-8", "", {}, EUCJP, 1},
        FillCase{"japaneseUtf8", nullptr, "ja_JP.UTF-8", "", {}, UTF8, 1},
        FillCase{"commandLineEncoding", nullptr, "C.UTF-8", "", {"-km", "sjis"}, SJIS, 0},
        FillCase{"commandLineWidth", nullptr, "C.UTF-8", "", {"-cjk"}, UTF8, 1},
        FillCase{"commandLineWidthOff", nullptr, "ja_JP.UTF-8", "", {"+cjk"}, UTF8, 0},
        FillCase{
            "resourceFile", nullptr, "C.UTF-8", "vorn*multichar_encoding: eucj\nvorn*cjkWidth: on\n", {}, EUCJP, 1},
        FillCase{"commandLineOverResourceFile",
                 nullptr,
                 "C.UTF-8",
                 "vorn*multichar_encoding: eucj\n",
                 {"-km", "utf8"},
                 UTF8,
                 0}));

// The usage listing shows the values in force, the locale's among them.
TEST(FillWithLocale, HelpShowsTheDefaultsInForce)
{
    // No .Xdefaults is written here, so the listing can differ between the two passes only through
    // the locale.
    test::ScratchDir dir;
    test::ScopedHome home(dir.path());
    for (const char* lang : {"C.UTF-8", "ja_JP.eucJP"}) {
        ScopedLocale locale(nullptr, nullptr, lang);
        Options o;
        test::Output r = test::fill(o, {"--help"});
        // A help request makes the fill return false even though nothing went wrong.
        EXPECT_FALSE(r.result);
        const bool utf8 = std::string(lang) == "C.UTF-8";
        EXPECT_NE(r.out.find(utf8 ? "[utf8]" : "[eucj]"), std::string::npos) << r.out;
        // The blanks are part of the match, because the listing pads the name to a fixed column
        // before the bracket.
        EXPECT_NE(r.out.find(utf8 ? "cjkWidth                [off]" : "cjkWidth                [on]"),
                  std::string::npos)
            << r.out;
    }
}

} // namespace
} // namespace vorn
