/*
 * Turns the command line of the tool into a ScreenToolOptions, checking each value as it is read.
 * The parser first fills in the defaults of a new session, then lets options overwrite them, and
 * takes everything after the options as the command to run. The checks that involve two settings
 * wait until the whole line has been read, so they do not depend on the order of the options. The
 * helpers above the parser report failure by returning false, and the parser words the message.
 */
#include "options.h"

#include "config/locale.h"

#include "config/options.h"
#include "config/text.h"
#include "config/values.h"
#include "session/configure.h"

#include <cstdlib>
#include <cstring>

namespace vorn {

namespace {

// Leaves columns and rows untouched on failure. "80x24" gives 80 and 24; "x24", "80x" and
// "80x24x2" are refused.
bool parseSize(const std::string& text, uint32_t& columns, uint32_t& rows)
{
    size_t x = text.find('x');
    if (x == std::string::npos || x == 0 || x + 1 >= text.size())
        return false;
    // strtoul would accept leading spaces and a sign, so only digits may stand around the first x.
    for (size_t i = 0; i < text.size(); ++i)
        if (i != x && (text[i] < '0' || text[i] > '9'))
            return false;
    unsigned long c = std::strtoul(text.substr(0, x).c_str(), nullptr, 10);
    unsigned long r = std::strtoul(text.substr(x + 1).c_str(), nullptr, 10);
    // A number too large for unsigned long comes back from strtoul as its maximum, so this range
    // check refuses it too.
    if (c < 1 || r < 1 || c > 1000 || r > 1000)
        return false;
    columns = static_cast<uint32_t>(c);
    rows = static_cast<uint32_t>(r);
    return true;
}

// Decodes the UTF-8 sequence at text[i] and appends it as one code unit; false when it is
// malformed or outside the Basic Multilingual Plane.
bool appendDecodedUtf8(const std::string& text, size_t& i, std::u16string& out)
{
    unsigned char b = static_cast<unsigned char>(text[i]);
    // The number of continuation bytes that the lead byte announces. A stray continuation byte or
    // the lead of a four-byte sequence gives -1, since its character would not fit in one code
    // unit.
    int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size())
        return false;
    uint32_t u = extra == 0 ? b : extra == 1 ? (b & 0x1F) : (b & 0x0F);
    for (int k = 1; k <= extra; ++k) {
        unsigned char c = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
        if ((c & 0xC0) != 0x80)
            return false;
        // Each continuation byte adds six bits: E3 81 82 starts as 0x03, becomes 0xC1 and ends as
        // 0x3042.
        u = (u << 6) | (c & 0x3F);
    }
    out.push_back(static_cast<char16_t>(u));
    // i moves only on success, to the start of the next sequence.
    i += static_cast<size_t>(extra) + 1;
    return true;
}

} // namespace

// On failure out keeps what was decoded before the bad place, so a caller should use it only when
// the result is true.
bool unescapeTyped(const std::string& text, std::u16string& out)
{
    out.clear();
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '\\') {
            if (!appendDecodedUtf8(text, i, out))
                return false;
            continue;
        }
        if (i + 1 >= text.size())
            return false;
        char e = text[i + 1];
        // Steps past the backslash and its letter at once, so that i already stands on the first
        // hex digit in the x case.
        i += 2;
        switch (e) {
        case 'e':
            out.push_back(0x1B);
            break;
        case 'r':
            out.push_back(0x0D);
            break;
        case 'n':
            out.push_back(0x0A);
            break;
        case 't':
            out.push_back(0x09);
            break;
        case '\\':
            out.push_back('\\');
            break;
        case 'x': {
            int hi = i < text.size() ? hexDigit(text[i]) : -1;
            int lo = i + 1 < text.size() ? hexDigit(text[i + 1]) : -1;
            if (hi < 0 || lo < 0)
                return false;
            // The two digits name a code unit, not a UTF-8 byte: \xe9 gives 14 * 16 + 9 = 233,
            // which is U+00E9.
            out.push_back(static_cast<char16_t>(hi * 16 + lo));
            i += 2;
            break;
        }
        default:
            return false;
        }
    }
    return true;
}

// Expects a freshly constructed o: the flags are only ever switched on here and the command words
// are appended. On failure o may be partly filled.
bool parseScreenToolArgs(int argc, char** argv, ScreenToolOptions& o, std::string& error)
{
    // The defaults of a new session with the built-in options and the locale's defaults.
    Options defaults;
    defaults.applyLocaleDefaults(environmentLocale());
    o.columns = defaults.geometry.columns;
    o.rows = defaults.geometry.rows;
    o.outputEncoding = outputEncodingOf(defaults.multichar_encoding);
    o.inputEncodings = static_cast<uint8_t>(o.outputEncoding | defaults.multichar_mixdisp);
    o.cjkWidth = defaults.cjkWidth != 0;
    o.saveLines = defaults.saveLines;
    bool inputGiven = false;

    int i = 1;
    // Moves i onto the value, and the loop's own increment then steps past it. The next argument
    // is taken whatever it looks like, even when it starts with two dashes.
    auto value = [&](const char* name, std::string& v) {
        if (i + 1 >= argc) {
            error = std::string("option ") + name + " needs a value";
            return false;
        }
        v = argv[++i];
        return true;
    };
    for (; i < argc; ++i) {
        std::string a = argv[i];
        std::string v;
        // Must come before the test below, which lets "--" through and would leave it to be
        // reported as an unknown option. The extra step keeps the separator out of the command.
        if (a == "--") {
            ++i;
            break;
        }
        // The first argument without two leading dashes starts the command, so one such as "-c"
        // does too, and later options belong to the command.
        if (a.size() < 2 || a[0] != '-' || a[1] != '-')
            break;
        if (a == "--size") {
            if (!value("--size", v))
                return false;
            if (!parseSize(v, o.columns, o.rows)) {
                error = "bad size '" + v + "' (COLSxROWS, 1 to 1000 each)";
                return false;
            }
        } else if (a == "--input-encodings" || a == "--output-encoding") {
            if (!value(a.c_str(), v))
                return false;
            uint8_t set = 0;
            if (!parseEncodings(v, set)) {
                error = "bad encoding list '" + v + "' (eucj, sjis, utf8)";
                return false;
            }
            if (a == "--input-encodings") {
                o.inputEncodings = set;
                inputGiven = true;
            } else {
                o.outputEncoding = outputEncodingOf(set);
            }
        } else if (a == "--cjk-width") {
            if (!value("--cjk-width", v))
                return false;
            if (v != "on" && v != "off") {
                error = "--cjk-width takes on or off";
                return false;
            }
            o.cjkWidth = v == "on";
        } else if (a == "--save-lines") {
            if (!value("--save-lines", v))
                return false;
            char* end = nullptr;
            long n = std::strtol(v.c_str(), &end, 10);
            // Empty text needs its own test, because strtol then stops at the terminating NUL and
            // returns 0, which looks like a valid count. An overflowing number is clamped to the
            // limits of long and fails the range.
            if (v.empty() || *end || n < 0 || n > 1000000) {
                error = "bad line count '" + v + "'";
                return false;
            }
            o.saveLines = static_cast<int32_t>(n);
        } else if (a == "--type") {
            if (!value("--type", v))
                return false;
            if (!unescapeTyped(v, o.typed)) {
                error = "bad text to type '" + v + "'";
                return false;
            }
            // Recorded apart from the text, so that an empty --type still counts as given in the
            // check at the end.
            o.typeGiven = true;
        } else if (a == "--replay") {
            if (!value("--replay", o.replay))
                return false;
            if (o.replay.empty()) {
                error = "--replay needs a file name or -";
                return false;
            }
        } else if (a == "--scrollback") {
            o.scrollback = true;
        } else if (a == "--cursor") {
            o.cursor = true;
        } else if (a == "--attrs") {
            o.attrs = true;
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    for (; i < argc; ++i)
        o.command.push_back(argv[i]);
    // Without an explicit input list, the chosen output encoding is accepted as input as well. An
    // explicit list stands as it was given, even if it leaves the output encoding out.
    if (!inputGiven)
        o.inputEncodings = static_cast<uint8_t>(o.inputEncodings | o.outputEncoding);
    // Equal means both are missing or both are present; exactly one source for the screen is
    // allowed.
    if (o.replay.empty() == o.command.empty()) {
        error = o.replay.empty() ? "give a command or --replay FILE" : "--replay takes no command";
        return false;
    }
    if (!o.replay.empty() && o.typeGiven) {
        error = "--type needs a command";
        return false;
    }
    return true;
}

} // namespace vorn
