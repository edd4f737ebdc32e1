#pragma once
// Control sequences with plain parameters, the commonest kind by far: read by the feed loop
// itself, and SGR values applied where they are read, so that "ESC [ 1 ; 34 m" costs no call.
// Internal to the parser files.

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/screen.h"

namespace vorn {

// Two's complement without relying on the conversion of out-of-range values.
inline int32_t toSigned(uint32_t u)
{
    return u <= 0x7FFFFFFFu ? int32_t(u) : int32_t(u - 0x80000000u) - 0x7FFFFFFF - 1;
}

// Most control sequences have only plain parameters, digits and ";" (as "1;34", "12;1" or none),
// and no marker or intermediate. readPlainSequence reads such a sequence at p (past ESC [) into
// params as the general reader would, at most kPlainParams of them, and its final; it returns the
// number of code units taken, or 0 for any other shape and an incomplete one, which the general
// reader takes from the start.
inline constexpr size_t kPlainParams = 8;

inline size_t readPlainSequence(const char16_t* p, size_t avail, int32_t* params, size_t& count, char16_t& final)
{
    count = 0;
    uint32_t value = 0;
    bool digits = false;
    for (size_t i = 0; i < avail; ++i) {
        const char16_t u = p[i];
        if (uint16_t(u - '0') <= 9) {
            value = value * 10u + uint32_t(u - '0');
            digits = true;
            continue;
        }
        const bool last = u != ';';
        if (last && u >= 0x20 && u <= 0x3F)
            return 0; // a marker, ":", an intermediate
        if (!last || digits) {
            if (count == kPlainParams)
                return 0;
            params[count++] = toSigned(value);
        }
        if (last) {
            final = u;
            return i + 1;
        }
        value = 0;
        digits = false;
    }
    return 0;
}

constexpr uint16_t kAttrBits = uint16_t(~kPenAttrBits); // keeps everything but the pen's attribute bits

// What each of the SGR parameters 0 to 107 does to a pen without ATTR_EXT, except 38, 48 and 58
// (which read the parameters after them) and 21 (a double underline): clear and then set
// attribute bits, and with ATTR_FG or ATTR_BG in set also take a palette index. Most values do
// nothing; those marked extended need the general path (parser_sgr.cpp).
struct SgrEffect {
    uint16_t clear, set;
    uint8_t index;
    bool extended;
};

constexpr std::array<SgrEffect, 108> makeSgrEffects()
{
    std::array<SgrEffect, 108> table{};
    table[0] = {kPenAttrBits, 0, 0, false};
    table[1] = {0, ATTR_BOLD, 0, false};
    table[2] = {0, ATTR_DIM, 0, false};
    table[3] = {0, ATTR_ITALIC, 0, false};
    table[4] = {0, ATTR_UNDERLINE, 0, false};
    table[5] = {0, ATTR_BLINK, 0, false};
    table[7] = {0, ATTR_REVERSE, 0, false};
    table[9] = {0, ATTR_STRIKE, 0, false};
    table[21] = {0, 0, 0, true};
    table[22] = {ATTR_BOLD | ATTR_DIM, 0, 0, false};
    table[23] = {ATTR_ITALIC, 0, 0, false};
    table[24] = {ATTR_UNDERLINE, 0, 0, false};
    table[25] = {ATTR_BLINK, 0, 0, false};
    table[27] = {ATTR_REVERSE, 0, 0, false};
    table[29] = {ATTR_STRIKE, 0, 0, false};
    table[39] = {ATTR_FG, 0, 0, false};
    table[49] = {ATTR_BG, 0, 0, false};
    table[58] = {0, 0, 0, true};
    for (uint8_t i = 0; i < 8; ++i) {
        table[30 + i] = {0, ATTR_FG, i, false};
        table[40 + i] = {0, ATTR_BG, i, false};
        table[90 + i] = {0, ATTR_FG, uint8_t(8 + i), false};
        table[100 + i] = {0, ATTR_BG, uint8_t(8 + i), false};
    }
    return table;
}

inline constexpr std::array<SgrEffect, 108> kSgrEffects = makeSgrEffects();

// An SGR whose only colour forms are 38;5;n and 48;5;n (the palette indices most programs send),
// applied to a pen without ATTR_EXT; false, with nothing applied, when it has any other form of
// 38 or 48, an extended value, or the pen has ATTR_EXT. Read in one pass onto a copy of the pen,
// which is kept only when the whole sequence was plain.
inline bool applySimpleSgr(Screen& s, const int32_t* params, size_t count)
{
    uint16_t attr = s.curAttr;
    if (attr & ATTR_EXT)
        return false;
    uint8_t fg = s.curFg, bg = s.curBg;
    if (count == 0)
        attr &= kAttrBits;
    for (size_t i = 0; i < count; ++i) {
        const int32_t v = params[i];
        if (v == 38 || v == 48) {
            if (count - i < 3 || params[i + 1] != 5)
                return false;
            const uint8_t index = uint8_t(uint32_t(params[i + 2]) & 0xFF);
            if (v == 38) {
                fg = index;
                attr |= ATTR_FG;
            } else {
                bg = index;
                attr |= ATTR_BG;
            }
            i += 2;
        } else if (v >= 0 && v <= 107) {
            const SgrEffect& effect = kSgrEffects[size_t(v)];
            if (effect.extended)
                return false;
            attr = uint16_t((attr & ~effect.clear) | effect.set);
            if (effect.set & ATTR_FG)
                fg = effect.index;
            if (effect.set & ATTR_BG)
                bg = effect.index;
        }
    }
    s.curAttr = attr;
    s.curFg = fg;
    s.curBg = bg;
    return true;
}

} // namespace vorn
