// Plain URLs found where the pointer is, as Ctrl + click opens them.

#include <gtest/gtest.h>

#include <string>

#include "core/support/parser_fixture.h"
#include "core/urlscan.h"

namespace vorn::test {
namespace {

struct UrlCase {
    const char* name;
    std::u16string text;
    // An index into text in UTF-16 code units, counted from 0.
    size_t at;          // where the pointer is
    std::u16string url; // empty: none there
};

// Lets a failed case show its short name in the test output.
std::ostream& operator<<(std::ostream& os, const UrlCase& c) { return os << c.name; }

class FindUrl : public ::testing::TestWithParam<UrlCase> {};

TEST_P(FindUrl, FindsExactlyTheUrl)
{
    const UrlCase& c = GetParam();
    size_t begin = 0, end = 0;
    const bool found = findUrl(c.text, c.at, begin, end);
    EXPECT_EQ(found, !c.url.empty());
    // The range is read only after a hit. If a URL turns up where none was expected, this
    // comparison fails as well and prints what was found.
    if (found)
        EXPECT_EQ(c.text.substr(begin, end - begin), c.url);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FindUrl,
    ::testing::Values(UrlCase{"plain", u"see https://example.com/a?b=c#d now", 8, u"https://example.com/a?b=c#d"},
                      UrlCase{"onTheScheme", u"https://example.com", 0, u"https://example.com"},
                      UrlCase{"onTheLastCharacter", u"x http://e.org/p", 15, u"http://e.org/p"},
                      UrlCase{"beside", u"see https://example.com now", 2, u""},
                      UrlCase{"sentenceFullStop", u"Go to https://example.com/x.", 10, u"https://example.com/x"},
                      UrlCase{"onTheDroppedStop", u"Go to https://example.com/x.", 27, u""},
                      UrlCase{"comma", u"https://a.org/1, https://b.org/2", 3, u"https://a.org/1"},
                      UrlCase{"colonAndSemicolon", u"at https://a.org/x:; then", 5, u"https://a.org/x"},
                      UrlCase{"manyStops", u"https://a.org/x...", 3, u"https://a.org/x"},
                      UrlCase{"inParentheses", u"(see https://a.org/x)", 8, u"https://a.org/x"},
                      UrlCase{"balancedParentheses", u"https://en.wikipedia.org/wiki/Tree_(graph)", 3,
                              u"https://en.wikipedia.org/wiki/Tree_(graph)"},
                      UrlCase{"balancedThenClosing", u"(https://w.org/T_(g))", 4, u"https://w.org/T_(g)"},
                      UrlCase{"inBrackets", u"[https://a.org/x]", 4, u"https://a.org/x"},
                      UrlCase{"bracketThenStop", u"(https://a.org/x).", 4, u"https://a.org/x"},
                      UrlCase{"quotes", u"\"https://a.org/x\" and 'ftp://b.org/y'", 3, u"https://a.org/x"},
                      UrlCase{"singleQuotes", u"\"https://a.org/x\" and 'ftp://b.org/y'", 25, u"ftp://b.org/y"},
                      UrlCase{"angleBrackets", u"<https://a.org/x>", 3, u"https://a.org/x"},
                      UrlCase{"japaneseAround", u"日本語https://example.jp/パス です", 5, u"https://example.jp/"},
                      UrlCase{"japaneseBrackets", u"「https://example.jp/a」。", 3, u"https://example.jp/a"},
                      UrlCase{"japaneseSpaced", u"詳細は https://example.jp/doc.html を見て", 6,
                              u"https://example.jp/doc.html"},
                      UrlCase{"www", u"visit www.example.com.", 8, u"www.example.com"},
                      UrlCase{"mailto", u"mail mailto:a@b.org,", 7, u"mailto:a@b.org"},
                      UrlCase{"file", u"file:///tmp/x.txt", 9, u"file:///tmp/x.txt"},
                      UrlCase{"upperCaseScheme", u"HTTPS://A.ORG", 2, u"HTTPS://A.ORG"},
                      UrlCase{"schemeAlone", u"https:// x", 2, u""},
                      UrlCase{"wordBeforeScheme", u"xhttps://a.org", 4, u""},
                      UrlCase{"urlInsideUrl", u"https://a.org/?u=https://b.org", 20, u"https://a.org/?u=https://b.org"},
                      UrlCase{"otherScheme", u"gopher://a.org", 3, u""}));

TEST(OpenableScheme, OnlyTheFiveSchemes)
{
    // The message narrows the first three units of the URI, which works because each string in
    // this list has at least three. The list of refused ones below holds an empty string, so its
    // check prints no such message.
    for (const char16_t* uri : {u"http://a", u"https://a", u"HTTPS://a", u"ftp://a", u"mailto:a@b", u"file:///x"})
        EXPECT_TRUE(openableScheme(uri)) << std::string(uri, uri + 3);
    for (const char16_t* uri : {u"javascript:alert(1)", u"ssh://a", u"", u"httpx://a", u"C:\\x", u"vbscript:x"})
        EXPECT_FALSE(openableScheme(uri));
    EXPECT_EQ(openableUrl(u"www.a.org"), u"http://www.a.org");
    EXPECT_EQ(openableUrl(u"https://a.org"), u"https://a.org");
}

TEST(UrlAtCell, ReadsOverRowsJoinedByAutoWrap)
{
    ParserTest p(10, 5);
    // "go https://example.com/abc ok": wraps over three rows.
    p.feed(u"go https://example.com/abc ok");
    std::u16string url;
    // The URL fills cells 3 to 25 of the text, which at ten columns means row 0 from column 3, all
    // of row 1 and row 2 up to column 5. Column 5 of row 0 and column 3 of row 2 (cell 23) must
    // therefore give the same whole URL.
    ASSERT_TRUE(urlAtCell(p.screen(), 5, 0, url));
    EXPECT_EQ(url, u"https://example.com/abc");
    ASSERT_TRUE(urlAtCell(p.screen(), 3, 2, url));
    EXPECT_EQ(url, u"https://example.com/abc");
    // Cell 28 is the k of "ok", past the URL's end, and cell 0 is the g of "go", before its start.
    EXPECT_FALSE(urlAtCell(p.screen(), 8, 2, url));
    EXPECT_FALSE(urlAtCell(p.screen(), 0, 0, url));
}

TEST(UrlAtCell, ARowEndedByTheProgramDoesNotJoin)
{
    ParserTest p(10, 5);
    // The first row holds nine characters in ten columns and ends by CR LF, not by wrapping. What
    // follows on row 1 has no scheme of its own, so it is no URL.
    p.feed(u"https://a\r\n.org/x");
    std::u16string url;
    ASSERT_TRUE(urlAtCell(p.screen(), 2, 0, url));
    EXPECT_EQ(url, u"https://a");
    EXPECT_FALSE(urlAtCell(p.screen(), 1, 1, url));
}

TEST(UrlAtCell, WideCharactersAroundTheUrl)
{
    ParserTest p(40, 3);
    p.feed(u"日本 https://example.jp/ です");
    std::u16string url;
    // 日 and 本 take columns 0 to 3; the URL starts at column 5.
    ASSERT_TRUE(urlAtCell(p.screen(), 6, 0, url));
    EXPECT_EQ(url, u"https://example.jp/");
    // Column 1 is the right half of 日.
    EXPECT_FALSE(urlAtCell(p.screen(), 1, 0, url));
}

} // namespace
} // namespace vorn::test
