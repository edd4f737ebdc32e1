#include "skin/printable.h"

#include <cstdint>
#include <vector>

namespace vorn {

namespace {

// The length of the valid UTF-8 sequence at text[i] (2 to 4 bytes, no overlong form, no
// surrogate, nothing beyond U+10FFFF), or 0.
size_t utf8Length(std::string_view text, size_t i)
{
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    const uint8_t b = byte(i);
    size_t n;
    uint32_t cp;
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
        cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        cp = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        cp = b & 0x07;
    } else {
        return 0;
    }
    if (i + n > text.size())
        return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    // C1 controls are control characters too.
    if (cp >= 0x80 && cp <= 0x9F)
        return 0;
    return n;
}

} // namespace

std::string printableText(std::string_view text, size_t limit)
{
    static const char kHex[] = "0123456789ABCDEF";
    // One piece per character shown, so that a cut never splits an escape or a sequence.
    std::vector<std::string> pieces;
    for (size_t i = 0; i < text.size();) {
        const uint8_t b = static_cast<uint8_t>(text[i]);
        if (b >= 0x20 && b < 0x7F) {
            pieces.emplace_back(1, static_cast<char>(b));
            ++i;
            continue;
        }
        if (const size_t n = utf8Length(text, i)) {
            pieces.emplace_back(text.substr(i, n));
            i += n;
            continue;
        }
        pieces.push_back(std::string("\\x") + kHex[b >> 4] + kHex[b & 0xF]);
        ++i;
    }
    std::string out;
    size_t shown = 0; // characters, an escape counting four
    const auto width = [](const std::string& p) { return p.size() > 1 && p[0] == '\\' ? 4u : 1u; };
    size_t total = 0;
    for (const std::string& p : pieces)
        total += width(p);
    const size_t room = total > limit ? (limit > 3 ? limit - 3 : 0) : limit;
    for (const std::string& p : pieces) {
        if (shown + width(p) > room)
            break;
        out += p;
        shown += width(p);
    }
    if (total > limit)
        out += "...";
    return out;
}

} // namespace vorn
