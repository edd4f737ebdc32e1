#include "skin/printable.h"

#include <gtest/gtest.h>

#include <string>

namespace vorn {
namespace {

TEST(PrintableText, EscapesWhatIsNotTextAndCutsLongStatements)
{
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"menu.active: 0 0 15 15", "menu.active: 0 0 15 15"},
        {"\x89PNG\x1a", "\\x89PNG\\x1A"},                                               // a PNG's header
        {"a\tb\x7f\x1b[31m", "a\\x09b\\x7F\\x1B[31m"},                                  // tab, DEL, an escape sequence
        {"image: \xe7\x94\xbb\xe5\x83\x8f.png", "image: \xe7\x94\xbb\xe5\x83\x8f.png"}, // valid UTF-8 stays
        {"\xe7\x94", "\\xE7\\x94"},                                                     // a sequence cut short
        {"\xc0\xaf", "\\xC0\\xAF"},                                                     // an overlong form
        {"\xed\xa0\x80", "\\xED\\xA0\\x80"},                                            // a surrogate
        {"\xc2\x85", "\\xC2\\x85"},                                                     // a C1 control as UTF-8
        {"D:\\skins\\a.png", "D:\\skins\\a.png"},                                       // backslashes of a path stay
        {std::string(80, 'x'), std::string(80, 'x')},
        {std::string(81, 'x'), std::string(77, 'x') + "..."},
        {std::string(76, 'x') + "\x01\x02", std::string(76, 'x') + "..."}, // an escape is never split
    };
    for (const auto& c : cases)
        EXPECT_EQ(printableText(c.in), c.out) << c.in;
}

TEST(PrintableText, NeverLongerThanTheLimitAndNeverRaw)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const std::string out = printableText(all);
    EXPECT_LE(out.size(), 80u);
    for (char c : out)
        EXPECT_TRUE(c >= 0x20 && c < 0x7F) << int(static_cast<unsigned char>(c));
}

} // namespace
} // namespace vorn
