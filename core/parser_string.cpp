// String sequences: operating system commands (titles, font set requests) and device control
// strings, which are read and dropped.

#include "core/parser.h"
#include "core/parser_colours.h"
#include "core/screen_marks.h"

namespace vorn {

ParseResult readString(Terminal& t, size_t& pos, std::u16string& text, bool* endedByBel)
{
    const char16_t* q = t.decodedQueue.data();
    size_t n = t.decodedQueue.size();
    text.clear();
    bool afterEsc = false;
    while (pos < n) {
        char16_t u = q[pos++];
        if (endedByBel)
            *endedByBel = u == 0x07;
        if (u == 0x07 || u == 0x9C || (afterEsc && u == '\\')) // BEL, ST, ESC backslash
            return ParseResult::complete;
        if (u == 0x09)
            text.push_back(u' ');
        else if (u < 0x20 && u != 0x1B) // any other control ends the string and is lost
            return ParseResult::complete;
        else if (u != 0x1B)
            text.push_back(u);
        afterEsc = u == 0x1B;
    }
    return ParseResult::incomplete;
}

namespace {

bool isDigit(char16_t u) { return u >= '0' && u <= '9'; }

char16_t lower(char16_t u) { return (u >= 'A' && u <= 'Z') ? char16_t(u + 32) : u; }

// "#vorn" in any case, then the number of the font set.
void requestFont(Terminal& t, const std::u16string& text)
{
    if (text.size() < 6 || text[0] != '#' || lower(text[1]) != 'v' || lower(text[2]) != 'o' || lower(text[3]) != 'r'
        || lower(text[4]) != 'n' || !isDigit(text[5]))
        return;
    uint32_t number = 0; // wraps, and 2^32 is a multiple of 256
    for (size_t i = 5; i < text.size() && isDigit(text[i]); ++i)
        number = number * 10u + uint32_t(text[i] - '0');
    t.fontRequest = uint8_t(number % 256u);
    t.notifyBits |= NOTIFY_FONT;
}

} // namespace

ParseResult dispatchOsc(Terminal& t, size_t& pos)
{
    const char16_t* q = t.decodedQueue.data();
    size_t n = t.decodedQueue.size();
    uint32_t command = 0;
    for (;; ++pos) {
        if (pos >= n)
            return ParseResult::incomplete;
        if (!isDigit(q[pos]))
            break;
        command = command * 10u + uint32_t(q[pos] - '0');
    }
    std::u16string text;
    bool endedByBel = false;
    if (q[pos] != ';') {
        // The resets of the colour commands need no parameter: "ESC ] 104 ST" resets them all.
        if (isColourCommand(command) && q[pos] == 0x1B && pos + 1 >= n)
            return ParseResult::incomplete;
        const bool terminator =
            q[pos] == 0x07 || q[pos] == 0x9C || (q[pos] == 0x1B && pos + 1 < n && q[pos + 1] == '\\');
        if (!isColourCommand(command) || !terminator)
            return ParseResult::complete; // that code unit is read as an item of its own
    } else {
        ++pos;
    }
    if (readString(t, pos, text, &endedByBel) == ParseResult::incomplete)
        return ParseResult::incomplete;
    if (isColourCommand(command)) {
        colourCommand(t, command, text, endedByBel);
        return ParseResult::complete;
    }
    switch (command) {
    case 0: // icon name and title
    case 2: // title
        if (text != t.title) {
            t.title = text;
            t.notifyBits |= NOTIFY_TITLE;
        }
        break;
    case 8: // hyperlink
        hyperlinkCommand(t, text);
        break;
    case 50: // font
        requestFont(t, text);
        break;
    case 52: // clipboard
        clipboardCommand(t, text);
        break;
    case 133: // shell integration: prompt, command, output and end marks
        markPrompt(*t.currentScreen, text);
        break;
    default:
        break;
    }
    return ParseResult::complete;
}

ParseResult skipString(Terminal& t, size_t& pos)
{
    const char16_t* q = t.decodedQueue.data();
    size_t n = t.decodedQueue.size();
    bool afterEsc = false;
    while (pos < n) {
        char16_t u = q[pos++];
        if (u == 0x07 || u == 0x9C || (afterEsc && u == '\\'))
            return ParseResult::complete;
        if (u < 0x20 && u != 0x09 && u != 0x1B)
            return ParseResult::complete;
        afterEsc = u == 0x1B;
    }
    return ParseResult::incomplete;
}

ParseResult dispatchDcs(Terminal& t, size_t& pos) { return skipString(t, pos); }

} // namespace vorn
