// SGR: attributes, the 16 and 256 colour palette indices of the screen's written cells, and
// direct colours, which take the nearest palette entry.

#include "core/colours.h"
#include "core/parser.h"
#include "core/parser_plain.h"

namespace vorn {

namespace {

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

// The item starting at params[i] that reads more than its own value: a group of ":"
// sub-parameters, or 38 or 48 followed by the parameters of its form. Returns the index of the
// item's last parameter. Kept out of line, so that the plain values' loop stays lean.
[[gnu::noinline]] size_t applyColourItem(Screen& s, const int32_t* params, size_t n, const uint8_t* joined, size_t i)
{
    const int32_t v = params[i];
    uint8_t index;
    if (joined && joined[i]) {
        // A group of ":" sub-parameters is one SGR item: only 38 and 48 give it a meaning.
        size_t groupEnd = i;
        while (joined[groupEnd])
            ++groupEnd;
        if ((v == 38 || v == 48) && extendedColour(&params[i + 1], groupEnd - i, true, index))
            setSgrColour(s, v, index);
        return groupEnd;
    }
    // 38;5;n and 38;2;r;g;b consume what they use. A form cut short by the end of the list
    // consumes the rest; the kind of another form is consumed with the 38.
    size_t rest = n - i - 1;
    size_t kind = i + 1 < n ? size_t(params[i + 1]) : 0;
    size_t use = kind == 5 ? 2 : kind == 2 ? 4 : 1;
    if (use > rest)
        use = rest;
    if (use >= 2 && extendedColour(&params[i + 1], use, false, index))
        setSgrColour(s, v, index);
    return i + use;
}

} // namespace

void applySgr(Screen& s, const int32_t* params, size_t n, const uint8_t* joined)
{
    if (n == 0) {
        s.curAttr &= kAttrBits;
        return;
    }
    for (size_t i = 0; i < n; ++i) {
        const int32_t v = params[i];
        if ((joined && joined[i]) || v == 38 || v == 48) {
            i = applyColourItem(s, params, n, joined, i);
            continue;
        }
        applySgrValue(s, v);
    }
}

void applySgr(Screen& s, const std::vector<int32_t>& params, const std::vector<uint8_t>* joined)
{
    applySgr(s, params.data(), params.size(), joined ? joined->data() : nullptr);
}

} // namespace vorn
