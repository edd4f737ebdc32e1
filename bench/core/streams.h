#pragma once
// The stream set the parser is measured on: the kinds of output a terminal sees most, each as
// bytes on the wire. Shared by the in-process benchmark and the whole-process replay comparison
// (bench/replay), so that both measure the same bytes.

#include <cmath>
#include <cstdio>
#include <string>

#include "core/decoding.h"
#include "core/queue.h"

namespace vorn::bench {

constexpr int kStreamCount = 9;
inline const char* const kStreamNames[kStreamCount] = {"ascii_lines",   "coloured_ls",     "fullscreen_redraw",
                                                       "japanese_utf8", "japanese_sjis",   "direct_colour",
                                                       "emoji_utf8",    "combining_marks", "japanese_ext_b"};

namespace detail {

inline std::string printfString(const char* format, int a, int b = 0)
{
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// Lines of 79 printable characters.
inline std::string plainLines(size_t size)
{
    std::string s;
    for (unsigned n = 0; s.size() < size; ++n) {
        for (unsigned i = 0; i < 79; ++i)
            s.push_back(char(0x21 + (n * 7 + i * 13) % 94));
        s += "\r\n";
    }
    return s;
}

// ls --color: short names, each in its colour (16 or 256), reset after each.
inline std::string colouredText(size_t size)
{
    static const char* const names[] = {"bin",    "boot",      "etc",       "home",           "lib",     "usr", "var",
                                        "run.sh", "README.md", "build.log", "archive.tar.gz", "core.png"};
    static const char* const colours[] = {"01;34", "01;34", "01;34", "01;32", "01;31", "00", "01;35"};
    std::string s;
    for (unsigned n = 0; s.size() < size; ++n) {
        for (unsigned i = 0; i < 6; ++i) {
            unsigned k = n * 6 + i;
            if (k % 3 == 0)
                s += printfString("\033[38;5;%dm", int(k % 256));
            else
                s += std::string("\033[") + colours[k % 7] + "m";
            s += names[k % 12];
            s += "\033[0m  ";
        }
        s += "\r\n";
    }
    return s;
}

// A full-screen program redrawing every row of the page with cursor addressing.
inline std::string fullScreenRedraws(size_t size)
{
    std::string s;
    for (unsigned n = 0; s.size() < size; ++n) {
        s += "\033[?25l\033[H";
        for (int row = 1; row <= 24; ++row) {
            s += printfString("\033[%d;%dH", row, 1);
            s += (row + int(n)) % 5 ? "\033[0m" : "\033[1;33;44m";
            for (unsigned i = 0; i < 72; ++i)
                s.push_back(char('a' + (n + unsigned(row) + i) % 26));
            s += "\033[K";
        }
        s += printfString("\033[%d;%dH\033[?25h", 24, int(n % 80) + 1);
    }
    return s;
}

// Japanese prose in lines of 39 characters, in the given encoding.
inline std::string japaneseLines(uint8_t encoding, size_t size)
{
    const std::u16string text =
        u"吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。何でも薄暗いじめじめした所で"
        u"ニャーニャー泣いていた事だけは記憶している。";
    ByteQueue line;
    size_t column = 0;
    for (char16_t u : text) {
        encodeChar(u, encoding, line);
        if (++column == 39) {
            encodeChar(u'\r', encoding, line);
            encodeChar(u'\n', encoding, line);
            column = 0;
        }
    }
    encodeChar(u'\r', encoding, line);
    encodeChar(u'\n', encoding, line);
    std::string one(reinterpret_cast<const char*>(line.data()), line.size());
    std::string s;
    while (s.size() < size)
        s += one;
    return s;
}

// A rainbow as lolcat writes it: lines of 79 characters, every one after a 38;2 colour of its own,
// the three channels sine waves along the line, shifted from line to line.
inline std::string directColourLines(size_t size)
{
    std::string s;
    char sgr[32];
    for (unsigned n = 0; s.size() < size; ++n) {
        for (unsigned i = 0; i < 79; ++i) {
            const double phase = 0.1 * (double(n) / 3.0 + double(i));
            const int r = int(std::sin(phase) * 127 + 128);
            const int g = int(std::sin(phase + 2.0944) * 127 + 128);
            const int b = int(std::sin(phase + 4.1888) * 127 + 128);
            std::snprintf(sgr, sizeof sgr, "\033[38;2;%d;%d;%dm", r, g, b);
            s += sgr;
            s.push_back(char(0x21 + (n * 7 + i * 13) % 94));
        }
        s += "\033[0m\r\n";
    }
    return s;
}

// Lines of UTF-8 text, repeated: each code point of text through encodeChar, a line break after
// every perLine code points.
inline std::string utf8Lines(const std::u32string& text, size_t perLine, size_t size)
{
    ByteQueue line;
    size_t column = 0;
    for (char32_t u : text) {
        encodeChar(u, ENC_UTF8, line);
        if (++column == perLine) {
            encodeChar(u'\r', ENC_UTF8, line);
            encodeChar(u'\n', ENC_UTF8, line);
            column = 0;
        }
    }
    encodeChar(u'\r', ENC_UTF8, line);
    encodeChar(u'\n', ENC_UTF8, line);
    std::string one(reinterpret_cast<const char*>(line.data()), line.size());
    std::string s;
    while (s.size() < size)
        s += one;
    return s;
}

// Chat and build logs heavy with emoji: faces and symbols beyond U+FFFF, wide BMP symbols, a
// skin-tone modifier, a flag, a ZWJ family and VS16.
inline std::string emojiLines(size_t size)
{
    return utf8Lines(U"build ok \U0001F389 tests \U0001F600\u2705 \u26A1 fast \U0001F44D\U0001F3FD "
                     U"\U0001F1EF\U0001F1F5 \U0001F468\u200D\U0001F469\u200D\U0001F467 \u2764\uFE0F "
                     U"\U0001F680\U0001F525\U0001F4AF done \U0001F914\U0001F602",
                     30, size);
}

// Text dense with combining marks: decomposed Vietnamese and French, Thai and Devanagari.
inline std::string combiningLines(size_t size)
{
    return utf8Lines(U"Tie\u0302\u0301ng Vie\u0323\u0302t ca\u0300 phe\u0302 su\u031B\u0303a "
                     U"cafe\u0301 de\u0301ja\u0300 "
                     U"\u0E20\u0E32\u0E29\u0E32\u0E44\u0E17\u0E22 \u0E19\u0E49\u0E33 "
                     U"\u0939\u093F\u0928\u094D\u0926\u0940 \u0915\u094D\u0937",
                     40, size);
}

// Japanese with CJK Extension B ideographs, as names and place names hold them.
inline std::string japaneseExtBLines(size_t size)
{
    return utf8Lines(U"\U00020BB7\u91CE\u5BB6\u306E\U00020BB7\u7530\u3055\u3093\u3068\U00029E3D"
                     U"\u3092\u98DF\u3079\u305F\u3002\U0002000B\u306F\u7F8E\u5473\u3057\u3044\u3002"
                     U"\u540D\u524D\u306F\U0002A6B2\u3067\u3059\u3002",
                     19, size);
}

} // namespace detail

// Stream kind (0 to kStreamCount - 1, as kStreamNames) of at least size bytes, ending on a whole
// line or frame.
inline std::string benchStream(int kind, size_t size)
{
    switch (kind) {
    case 0:
        return detail::plainLines(size);
    case 1:
        return detail::colouredText(size);
    case 2:
        return detail::fullScreenRedraws(size);
    case 3:
        return detail::japaneseLines(ENC_UTF8, size);
    case 4:
        return detail::japaneseLines(ENC_SJIS, size);
    case 5:
        return detail::directColourLines(size);
    case 6:
        return detail::emojiLines(size);
    case 7:
        return detail::combiningLines(size);
    default:
        return detail::japaneseExtBLines(size);
    }
}

} // namespace vorn::bench
