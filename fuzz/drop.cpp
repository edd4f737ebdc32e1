// A dropped file list, from arbitrary bytes, through the text a drop types: every name that is
// not skipped must read back, by a POSIX shell's rules (shell_words.h), as exactly one word equal
// to the name in the form the drop chose, and the texts of the whole list as exactly the list of
// those words; a skipped name is one the rules allow to skip.
//
// Input: byte 0 chooses the drop (swap button, swapDropPath option) and how the POSIX conversion
// behaves; then the names, either as UTF-16 units (byte 0 bit 3) or as bytes taken one unit each,
// separated by a zero unit.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell_words.h"
#include "window/dropnames.h"

namespace {

using namespace vorn;

void check(bool ok)
{
    if (!ok)
        std::abort();
}

// A stand-in for the POSIX layer's conversion: a drive form "X:\a\b" becomes "/x/a/b" (or
// "/cygdrive/x/a/b"), a UNC form "\\host\share" "//host/share"; other names fail or (mode 2)
// pass unchanged, and mode 3 makes every name three times as long, to reach the length limit.
bool convertName(unsigned mode, const std::u16string& in, std::u16string& out)
{
    out.clear();
    if (mode == 3) {
        out = in + in + in;
        return true;
    }
    auto slashes = [](std::u16string s) {
        for (char16_t& u : s)
            if (u == u'\\')
                u = u'/';
        return s;
    };
    const bool drive = in.size() >= 2 && in[1] == u':' && ((in[0] | 0x20) >= u'a' && (in[0] | 0x20) <= u'z');
    if (drive) {
        out = mode == 1 ? u"/cygdrive/" : u"/";
        out.push_back(static_cast<char16_t>(in[0] | 0x20));
        out += slashes(in.substr(2));
        return true;
    }
    if (in.size() >= 2 && in[0] == u'\\' && in[1] == u'\\') {
        out = slashes(in);
        return true;
    }
    if (mode == 2) {
        out = in;
        return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t choice = data[0];
    const bool posix = dropWantsPosixPath(choice & 1, (choice & 2) != 0);
    const unsigned mode = (choice >> 4) & 3;
    const bool wide = choice & 8;

    std::vector<std::u16string> names(1);
    for (size_t i = 1; i < size;) {
        char16_t u;
        if (wide) {
            if (i + 1 >= size)
                break;
            u = static_cast<char16_t>(data[i] | data[i + 1] << 8);
            i += 2;
        } else {
            u = data[i++];
        }
        if (u == 0)
            names.emplace_back();
        else
            names.back().push_back(u);
    }

    const PosixNameConverter convert = [mode](const std::u16string& in, std::u16string& out) {
        return convertName(mode, in, out);
    };
    std::u16string typed;
    std::vector<std::u16string> expected, words;
    for (const std::u16string& name : names) {
        const std::u16string text = dropFileText(name, posix, convert);
        std::u16string want = name;
        bool kept = !name.empty() && name.size() <= kDropNameLimit;
        if (kept && posix)
            kept = convertName(mode, name, want) && !want.empty() && want.size() <= kDropNameLimit;
        if (!kept) {
            check(text.empty());
            continue;
        }
        // One word, then exactly one space.
        check(text.size() >= 2 && text.back() == u' ');
        check(shellWords(text, words));
        check(words.size() == 1 && words[0] == want);
        expected.push_back(want);
        typed += text;
    }
    check(shellWords(typed, words));
    check(words == expected);
    return 0;
}
