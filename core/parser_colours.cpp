// OSC 4, 10, 11, 12 and their resets 104, 110, 111, 112: the session's palette, default colours
// and cursor colour, set from a colour value or reported as rgb:rrrr/gggg/bbbb.

#include <string>
#include <vector>

#include "core/parser.h"
#include "core/parser_colours.h"

namespace vorn {

namespace {

// Returns -1 for a non-digit, which parseRgbColour uses to find the end of a component and
// parseHashColour to reject the value.
int hexValue(char16_t u)
{
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Packs red into the lowest byte, green into the second and blue into the third. Black would pack
// to 0, so it is stored as 0x010000, and reply turns that back into black.
Colour fromRgb(uint32_t r, uint32_t g, uint32_t b)
{
    Colour c = r | (g << 8) | (b << 16);
    return c ? c : 0x010000; // no colour of a set is ever 0
}

// "#" and 3, 6, 9 or 12 hex digits: each component's digits are the top bits of its value.
bool parseHashColour(const std::u16string& s, Colour& out)
{
    // The caller has already seen the "#", so the size is at least 1 and the subtraction can't
    // wrap.
    const size_t digits = s.size() - 1;
    if (digits == 0 || digits % 3 != 0 || digits > 12)
        return false;
    const size_t width = digits / 3;
    uint32_t component[3];
    for (size_t k = 0; k < 3; ++k) {
        uint32_t v = 0;
        for (size_t i = 0; i < width; ++i) {
            int h = hexValue(s[1 + k * width + i]);
            if (h < 0)
                return false;
            v = v * 16 + uint32_t(h);
        }
        // Brings each width to 8 bits without rounding: "f" becomes 0xF0, "ab" stays 0xAB, "abc"
        // becomes 0xAB and "abcd" also 0xAB.
        component[k] = width == 1 ? v << 4 : v >> (4 * (width - 2));
    }
    out = fromRgb(component[0], component[1], component[2]);
    return true;
}

// "rgb:" and three components of 1 to 4 hex digits each, separated by "/": each scaled from its
// own range to 0..255.
bool parseRgbColour(const std::u16string& s, Colour& out)
{
    uint32_t component[3];
    // Starts past "rgb:", which parseColourValue has matched.
    size_t pos = 4;
    for (size_t k = 0; k < 3; ++k) {
        if (k > 0) {
            if (pos >= s.size() || s[pos] != '/')
                return false;
            ++pos;
        }
        uint32_t v = 0;
        size_t n = 0;
        for (; pos < s.size() && hexValue(s[pos]) >= 0; ++pos, ++n)
            v = v * 16 + uint32_t(hexValue(s[pos]));
        // A long run of digits may wrap v, but n counts every digit, so such a component is
        // rejected before v is used.
        if (n == 0 || n > 4)
            return false;
        const uint32_t top = (1u << (4 * n)) - 1;
        // Adding half of top rounds to nearest. A single "8" gives (8 * 255 + 7) / 15 = 136, or
        // 0x88, where the "#" form would give 0x80. With four digits the product still fits in 32
        // bits.
        component[k] = (v * 255 + top / 2) / top;
    }
    if (pos != s.size())
        return false;
    out = fromRgb(component[0], component[1], component[2]);
    return true;
}

// 0 to 255 in decimal, nothing else.
bool parseIndex(const std::u16string& s, uint32_t& index)
{
    // Three digits at most keep the sum below 1000, so it can't overflow; "007" is accepted as 7
    // and "0007" is refused.
    if (s.empty() || s.size() > 3)
        return false;
    index = 0;
    for (char16_t u : s) {
        if (u < '0' || u > '9')
            return false;
        index = index * 10 + uint32_t(u - '0');
    }
    return index <= 255;
}

// The fields of text between ";".
std::vector<std::u16string> splitFields(const std::u16string& text)
{
    // Never returned empty: empty text yields one empty field, and adjacent semicolons yield an
    // empty field between them, so positions are preserved.
    std::vector<std::u16string> fields;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(u';', start);
        fields.push_back(text.substr(start, end == std::u16string::npos ? std::u16string::npos : end - start));
        if (end == std::u16string::npos)
            return fields;
        start = end + 1;
    }
}

// head is what stands between ESC ] and the colour: the command number, followed for a palette
// entry by ";" and its index.
void reply(Terminal& t, const char* head, Colour c, bool bel)
{
    if (c == 0x010000)
        c = 0; // the set's black
    const unsigned r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    // Multiplying by 257 repeats the byte in both halves of the 16-bit component, so 0x80 is
    // reported as 8080 and 0xFF as ffff.
    queueReply(t, "\x1b]%s;rgb:%04x/%04x/%04x%s", head, r * 257, g * 257, b * 257, bel ? "\x07" : "\x1b\\");
}

// The text colours that follow the default ones, as start-up derives them.
void deriveColours(ColourSet& c)
{
    c.cursorText = c.background;
    c.imeCursorText = c.background;
    c.selectText = contrastColour(c.foreground, c.background, c.selectColor);
}

// Points into the given set, so the same mapping serves the live colours and the defaults. The
// callers dereference the result unchecked and must pass only 10, 11 or 12.
Colour* dynamicColour(ColourSet& c, uint32_t command)
{
    switch (command) {
    case 10:
        return &c.foreground;
    case 11:
        return &c.background;
    case 12:
        return &c.cursorColor;
    default:
        return nullptr;
    }
}

} // namespace

bool parseColourValue(const Terminal& t, const std::u16string& value, Colour& colour)
{
    if (value.size() > 64)
        return false;
    if (!value.empty() && value[0] == '#')
        return parseHashColour(value, colour);
    // A bare "rgb:" fails the size test and goes on to be looked up as a name.
    if (value.size() > 4 && (value.compare(0, 4, u"rgb:") == 0))
        return parseRgbColour(value, colour);
    if (!t.colourNameHook || value.empty())
        return false;
    std::string name;
    for (char16_t u : value) {
        // Only printable ASCII reaches the hook, which makes the narrowing to char below lossless.
        if (u < 0x20 || u > 0x7E)
            return false;
        name.push_back(char(u));
    }
    return t.colourNameHook(name, colour);
}

// Must name the same commands as the switch in colourCommand, which ignores any other number.
bool isColourCommand(uint32_t command)
{
    return command == 4 || command == 104 || (command >= 10 && command <= 12) || (command >= 110 && command <= 112);
}

void colourCommand(Terminal& t, uint32_t command, const std::u16string& text, bool bel)
{
    ColourSet& c = t.colours;
    const std::vector<std::u16string> fields = splitFields(text);
    bool changed = false;
    switch (command) {
    case 4: // pairs of index and colour value
        // An index without a value after it is ignored.
        for (size_t i = 0; i + 1 < fields.size(); i += 2) {
            uint32_t index;
            if (!parseIndex(fields[i], index))
                break;
            Colour colour;
            // Pairs are handled in order, so a query reports a colour set by an earlier pair of
            // the same command.
            if (fields[i + 1] == u"?") {
                std::string head = "4;" + std::to_string(index);
                reply(t, head.c_str(), c.palette[index], bel);
            } else if (parseColourValue(t, fields[i + 1], colour)) {
                // Accumulates over the pairs, so a later entry that keeps its colour doesn't
                // cancel the redraw an earlier one needs.
                changed |= c.palette[index] != colour;
                c.palette[index] = colour;
            }
        }
        break;
    case 104: // the named entries, or all of them
        // Has to be tested on the text itself, because splitFields would return a single empty
        // field, which parseIndex rejects.
        if (text.empty()) {
            for (int i = 0; i < 256; ++i)
                c.palette[i] = t.defaultColours.palette[i];
            changed = true;
            break;
        }
        for (const std::u16string& field : fields) {
            uint32_t index;
            // A bad index is skipped and the remaining ones are still reset, whereas command 4
            // stops at it.
            if (parseIndex(field, index)) {
                c.palette[index] = t.defaultColours.palette[index];
                changed = true;
            }
        }
        break;
    case 10:
    case 11:
    case 12:
        // One colour value per field, the next field going to the next of the three.
        for (size_t i = 0; i < fields.size() && command + i <= 12; ++i) {
            // Command 10 with three fields sets foreground, background and cursor colour; command
            // 11 with two sets background and cursor colour. An empty or bad field leaves its
            // colour alone but still uses up its place.
            const uint32_t which = command + uint32_t(i);
            Colour* target = dynamicColour(c, which);
            Colour colour;
            if (fields[i] == u"?") {
                reply(t, std::to_string(which).c_str(), *target, bel);
            } else if (parseColourValue(t, fields[i], colour)) {
                *target = colour;
                changed = true;
            }
        }
        // Done once after the loop, so the contrast is worked out from the final foreground and
        // background, not from a half-applied pair.
        if (changed)
            deriveColours(c);
        break;
    case 110:
    case 111:
    case 112:
        *dynamicColour(c, command - 100) = *dynamicColour(t.defaultColours, command - 100);
        deriveColours(c);
        changed = true;
        break;
    default:
        break;
    }
    // The colours belong to the session, not to one screen, so the screen not on display is marked
    // too. A command that only queries gets here with changed false and causes no redraw.
    if (changed) {
        t.primaryScreen.markAll();
        t.alternateScreen.markAll();
        t.notifyBits |= NOTIFY_REDRAW;
    }
}

} // namespace vorn
