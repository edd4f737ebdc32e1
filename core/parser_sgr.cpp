// SGR in general: every form, on the pen as attribute bits and a full Style, written back to the
// screen once at the end (as a plain pen when the style allows). The plain values on a plain pen
// are applied where the feed loop reads them (parser_plain.h).

#include "core/parser.h"
#include "core/parser_plain.h"

namespace vorn {

namespace {

bool isByte(int32_t v) { return v >= 0 && v <= 255; }

// The pen while one SGR is applied.
struct Pen {
    uint16_t attr; // bold, blink, reverse, italic, dim, strike; the rest comes from style
    Style style;
};

// The colour an extended-colour form names, from its parameters after the 38, 48 or 58: 5 and an
// index, or 2 and red, green and blue. False when the form names none (a missing or
// out-of-range component, another colour space).
bool extendedColour(const int32_t* p, size_t count, bool grouped, CellColour& colour)
{
    if (count >= 2 && p[0] == 5) {
        colour = indexedColour(uint8_t(uint32_t(p[1]) & 0xFF));
        return true;
    }
    if (count < 4 || p[0] != 2)
        return false;
    // 38:2:r:g:b, or with the colour-space identifier first: 38:2:id:r:g:b (often left empty).
    const int32_t* c = grouped && count >= 5 ? p + 2 : p + 1;
    if (!isByte(c[0]) || !isByte(c[1]) || !isByte(c[2]))
        return false;
    colour = directColour(uint8_t(c[0]), uint8_t(c[1]), uint8_t(c[2]));
    return true;
}

void setColour(Pen& pen, int32_t which, CellColour colour)
{
    if (which == 38)
        pen.style.fg = colour;
    else if (which == 48)
        pen.style.bg = colour;
    else
        pen.style.underlineColour = colour;
}

void applyValue(Pen& pen, int32_t v)
{
    switch (v) {
    case 0:
        pen.attr = 0;
        pen.style = Style{kDefaultColour, kDefaultColour, kDefaultColour, pen.style.link, Underline::none};
        return;
    case 4:
        pen.style.underline = Underline::single;
        return;
    case 21:
        pen.style.underline = Underline::doubled;
        return;
    case 24:
        pen.style.underline = Underline::none;
        return;
    case 39:
        pen.style.fg = kDefaultColour;
        return;
    case 49:
        pen.style.bg = kDefaultColour;
        return;
    case 59:
        pen.style.underlineColour = kDefaultColour;
        return;
    default:
        break;
    }
    if (v < 0 || v > 107)
        return;
    const SgrEffect& effect = kSgrEffects[size_t(v)];
    pen.attr = uint16_t((pen.attr & ~effect.clear) | (effect.set & ~(ATTR_FG | ATTR_BG)));
    if (effect.set & ATTR_FG)
        pen.style.fg = indexedColour(effect.index);
    if (effect.set & ATTR_BG)
        pen.style.bg = indexedColour(effect.index);
}

// 4:n, the underline's shape: 0 none, 1 single, 2 double, 3 curly, 4 dotted, 5 dashed.
void applyUnderlineShape(Pen& pen, int32_t shape)
{
    if (shape >= 0 && shape <= 5)
        pen.style.underline = Underline(shape);
}

// The item starting at params[i] that reads more than its own value: a group of ":"
// sub-parameters, or 38, 48 or 58 followed by the parameters of its form. Returns the index of
// the item's last parameter.
size_t applyColourItem(Pen& pen, const int32_t* params, size_t n, const uint8_t* joined, size_t i)
{
    const int32_t v = params[i];
    CellColour colour;
    if (joined && joined[i]) {
        // A group of ":" sub-parameters is one SGR item: 4 takes a shape, 38, 48 and 58 a colour.
        size_t groupEnd = i;
        while (joined[groupEnd])
            ++groupEnd;
        if (v == 4)
            applyUnderlineShape(pen, params[i + 1]);
        else if ((v == 38 || v == 48 || v == 58) && extendedColour(&params[i + 1], groupEnd - i, true, colour))
            setColour(pen, v, colour);
        return groupEnd;
    }
    // 38;5;n and 38;2;r;g;b consume what they use. A form cut short by the end of the list
    // consumes the rest; the kind of another form is consumed with the 38.
    size_t rest = n - i - 1;
    size_t kind = i + 1 < n ? size_t(params[i + 1]) : 0;
    size_t use = kind == 5 ? 2 : kind == 2 ? 4 : 1;
    if (use > rest)
        use = rest;
    if (use >= 2 && extendedColour(&params[i + 1], use, false, colour))
        setColour(pen, v, colour);
    return i + use;
}

} // namespace

void applySgr(Screen& s, const int32_t* params, size_t n, const uint8_t* joined)
{
    Pen pen{uint16_t(s.curAttr & ~(ATTR_FG | ATTR_BG | ATTR_UNDERLINE | ATTR_EXT)), s.penStyle()};
    if (n == 0)
        applyValue(pen, 0);
    for (size_t i = 0; i < n; ++i) {
        const int32_t v = params[i];
        if ((joined && joined[i]) || v == 38 || v == 48 || v == 58) {
            i = applyColourItem(pen, params, n, joined, i);
            continue;
        }
        applyValue(pen, v);
    }
    s.setPen(pen.attr, pen.style);
}

void applySgr(Screen& s, const std::vector<int32_t>& params, const std::vector<uint8_t>* joined)
{
    applySgr(s, params.data(), params.size(), joined ? joined->data() : nullptr);
}

} // namespace vorn
