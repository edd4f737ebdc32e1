// SGR: attributes, the 16 and 256 colour palette indices of the screen's written cells, and
// direct colours, which take the nearest palette entry.

#include <array>

#include "core/colours.h"
#include "core/parser.h"

namespace vorn {

namespace {

constexpr uint16_t kAttrBits = 0xFFC0; // keeps everything but the six attribute bits

// What the parameters 0 to 107 that are no colour do to the attribute bits; most do nothing.
struct AttrChange {
    uint16_t clear, set;
};

constexpr std::array<AttrChange, 108> makeAttrChanges()
{
    std::array<AttrChange, 108> table{};
    table[0] = {uint16_t(~kAttrBits), 0};
    table[1] = {0, ATTR_BOLD};
    table[4] = {0, ATTR_UNDERLINE};
    table[5] = {0, ATTR_BLINK};
    table[7] = {0, ATTR_REVERSE};
    table[22] = {ATTR_BOLD, 0};
    table[24] = {ATTR_UNDERLINE, 0};
    table[25] = {ATTR_BLINK, 0};
    table[27] = {ATTR_REVERSE, 0};
    table[39] = {ATTR_FG, 0};
    table[49] = {ATTR_BG, 0};
    return table;
}

constexpr std::array<AttrChange, 108> kAttrChanges = makeAttrChanges();

bool isByte(int32_t v) { return v >= 0 && v <= 255; }

// The colour an extended-colour form names, from its parameters after the 38 or 48: 5 and an
// index, or 2 and red, green and blue. False when the form names none (a missing or
// out-of-range component, another colour space).
bool extendedColour(const int32_t* p, size_t count, bool grouped, uint8_t& index)
{
    if (count >= 2 && p[0] == 5) {
        index = uint8_t(uint32_t(p[1]) & 0xFF);
        return true;
    }
    if (count < 4 || p[0] != 2)
        return false;
    // 38:2:r:g:b, or with the colour-space identifier first: 38:2:id:r:g:b (often left empty).
    const int32_t* c = grouped && count >= 5 ? p + 2 : p + 1;
    if (!isByte(c[0]) || !isByte(c[1]) || !isByte(c[2]))
        return false;
    index = nearestPaletteIndex(uint8_t(c[0]), uint8_t(c[1]), uint8_t(c[2]));
    return true;
}

void setColour(Screen& s, int32_t which, uint8_t index)
{
    if (which == 38) {
        s.curFg = index;
        s.curAttr |= ATTR_FG;
    } else {
        s.curBg = index;
        s.curAttr |= ATTR_BG;
    }
}

} // namespace

void applySgr(Screen& s, const std::vector<int32_t>& params, const std::vector<uint8_t>* joined)
{
    if (params.empty()) {
        s.curAttr &= kAttrBits;
        return;
    }
    const size_t n = params.size();
    for (size_t i = 0; i < n; ++i) {
        int32_t v = params[i];
        // A group of ":" sub-parameters is one SGR item: only 38 and 48 give it a meaning.
        size_t groupEnd = i;
        if (joined)
            while ((*joined)[groupEnd])
                ++groupEnd;
        if (groupEnd > i) {
            uint8_t index;
            if ((v == 38 || v == 48) && extendedColour(&params[i + 1], groupEnd - i, true, index))
                setColour(s, v, index);
            i = groupEnd;
            continue;
        }
        if (v < 0 || v > 107)
            continue;
        if (v >= 30 && v <= 37) {
            s.curFg = uint8_t(v - 30);
            s.curAttr |= ATTR_FG;
        } else if (v >= 40 && v <= 47) {
            s.curBg = uint8_t(v - 40);
            s.curAttr |= ATTR_BG;
        } else if (v >= 90 && v <= 97) {
            s.curFg = uint8_t(v - 82);
            s.curAttr |= ATTR_FG;
        } else if (v >= 100 && v <= 107) {
            s.curBg = uint8_t(v - 92);
            s.curAttr |= ATTR_BG;
        } else if (v == 38 || v == 48) {
            // 38;5;n and 38;2;r;g;b consume what they use. A form cut short by the end of the list
            // consumes the rest; the kind of another form is consumed with the 38.
            size_t rest = n - i - 1;
            size_t kind = i + 1 < n ? size_t(params[i + 1]) : 0;
            size_t use = kind == 5 ? 2 : kind == 2 ? 4 : 1;
            if (use > rest)
                use = rest;
            uint8_t index;
            if (use >= 2 && extendedColour(&params[i + 1], use, false, index))
                setColour(s, v, index);
            i += use;
        } else {
            const AttrChange& change = kAttrChanges[v];
            s.curAttr = uint16_t((s.curAttr & ~change.clear) | change.set);
        }
    }
}

} // namespace vorn
