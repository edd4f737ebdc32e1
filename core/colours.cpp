/*
 * Builds the fixed colours and 256-entry palette of a colour set, finds the palette entry nearest
 * to a given colour, and settles the text and background colours of a run of cells. The palette
 * builder and the nearest-entry search rely on the same cube levels and grey steps, so the two
 * must change together. A run's colours are decided in a fixed order, where a cursor or selection
 * ends the decision early and each later step works on the result of the one before.
 */
#include "core/colours.h"

namespace vorn {

namespace {

constexpr Colour rgb(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }

uint32_t brightness(Colour c) { return (c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF); }

uint32_t distance(uint32_t a, uint32_t b) { return a > b ? a - b : b - a; }

constexpr Colour kBasicColours[16] = {
    0x010000, 0x0000CD, 0x00CD00, 0x00CDCD, 0xCD0000, 0xCD00CD, 0xCDCD00, 0xE5E5E5,
    0x4D4D4D, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

// The cube's levels top out at 254, and blue gets one more, so that no cube entry is 0 and
// black stays distinguishable from "no colour".
constexpr uint32_t kCubeLevels[6] = {0, 95, 135, 175, 215, 254};

} // namespace

void buildPalette(ColourSet& colourSet)
{
    colourSet.foreground = 0x010000;
    colourSet.background = 0xFFFFFF;
    colourSet.cursorText = 0xFFFFFF;
    colourSet.cursorColor = 0x008000;
    colourSet.imeCursorText = 0xFFFFFF;
    colourSet.cursorImeColor = 0x0000B0;
    colourSet.selectText = 0x010000;
    colourSet.selectColor = 0xC0C0C0;
    colourSet.colorBD = 0x010000;
    colourSet.colorUL = 0x010000;
    colourSet.colorRV = 0x010000;
    colourSet.colorBDMode = false;
    colourSet.colorULMode = false;
    colourSet.colorRVMode = false;

    for (int i = 0; i < 16; ++i)
        colourSet.palette[i] = kBasicColours[i];
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                colourSet.palette[16 + 36 * r + 6 * g + b] = rgb(kCubeLevels[r], kCubeLevels[g], kCubeLevels[b] + 1);
    // Greys run from 8 to 238 in entries 232 to 255, so none of them is 0.
    for (uint32_t i = 0; i < 24; ++i) {
        uint32_t level = 8 + 10 * i;
        colourSet.palette[232 + i] = rgb(level, level, level);
    }
}

namespace {

// The difference may be negative, but it stays within 255 either way, so the sum of three squares
// fits easily.
uint32_t square(int32_t d) { return uint32_t(d * d); }

// The nearest of the cube's six levels to v (blue's levels are one higher): its number, and the
// squared distance in dist; the lower level on a tie.
uint32_t nearestLevel(int32_t v, int32_t offset, uint32_t& dist)
{
    uint32_t best = 0;
    dist = square(v - int32_t(kCubeLevels[0]) - offset);
    for (uint32_t k = 1; k < 6; ++k) {
        uint32_t d = square(v - int32_t(kCubeLevels[k]) - offset);
        if (d < dist) {
            dist = d;
            best = k;
        }
    }
    return best;
}

} // namespace

uint8_t nearestPaletteIndex(uint8_t red, uint8_t green, uint8_t blue)
{
    // The squared distance adds up channel by channel, so the nearest cube entry is made of the
    // nearest level of each channel.
    uint32_t dr, dg, db;
    // For 255, 0, 0 the levels are 5, 0 and 0, giving entry 196 at distance 2, since red and blue
    // each miss by one.
    uint32_t r = nearestLevel(red, 0, dr);
    uint32_t g = nearestLevel(green, 0, dg);
    uint32_t b = nearestLevel(blue, 1, db);
    uint32_t best = 16 + 36 * r + 6 * g + b;
    uint32_t bestDist = dr + dg + db;
    for (int32_t i = 0; i < 24; ++i) {
        int32_t level = 8 + 10 * i;
        uint32_t d = square(red - level) + square(green - level) + square(blue - level);
        // Strictly nearer only, so a tie keeps the cube entry or the darker grey. For 128, 128,
        // 128 the cube offers entry 102 at distance 162, and grey 244 matches exactly.
        if (d < bestDist) {
            bestDist = d;
            best = 232 + uint32_t(i);
        }
    }
    return uint8_t(best);
}

Colour contrastColour(Colour a, Colour b, Colour c)
{
    uint32_t sc = brightness(c);
    return distance(sc, brightness(a)) < distance(sc, brightness(b)) ? b : a;
}

Colour directToColour(CellColour c)
{
    // A direct colour has red in bits 16 to 23 and blue in the low byte, so the two change places:
    // red FF, green 80, blue 00 becomes 0x0080FF. Bits above the 24 are dropped.
    Colour v = ((c >> 16) & 0xFF) | (c & 0xFF00) | ((c & 0xFF) << 16);
    return v ? v : 0x010000;
}

Colour resolveColour(const ColourSet& colourSet, CellColour c, Colour fallback)
{
    if (isIndexedColour(c))
        return colourSet.palette[colourIndex(c)];
    if (isDirectColour(c))
        return directToColour(c);
    return fallback;
}

Colour blendHalf(Colour a, Colour b)
{
    Colour v = 0;
    // Each channel is halved on its own and rounded down, so no carry reaches its neighbour:
    // 0xFFFFFF with 0x010000 gives 0x807F7F.
    for (int shift = 0; shift < 24; shift += 8)
        v |= ((((a >> shift) & 0xFF) + ((b >> shift) & 0xFF)) / 2) << shift;
    return v ? v : 0x010000;
}

RunColours chooseRunColours(const ColourSet& colourSet, uint16_t key, CellColour fgColour, CellColour bgColour,
                            uint32_t flags)
{
    // An underline or bar cursor leaves its cell's colours alone: the renderer draws the mark on top.
    if ((key & RUN_CURSOR) && (flags & RENDER_CURSOR_VISIBLE) && !(flags & RENDER_CURSOR_SHAPES)) {
        if (flags & RENDER_IME_OPEN)
            return {colourSet.imeCursorText, colourSet.cursorImeColor, true};
        return {colourSet.cursorText, colourSet.cursorColor, true};
    }
    // Tested after the cursor, so a block cursor still shows inside a selection.
    if (key & RUN_SELECTED)
        return {colourSet.selectText, colourSet.selectColor, true};

    RunColours out;
    // Reverse video swaps only the window's default pair; colours the run brings itself replace
    // these below and are not swapped by it.
    if (flags & RENDER_REVERSE_VIDEO) {
        out.text = colourSet.background;
        out.back = colourSet.foreground;
    } else {
        out.text = colourSet.foreground;
        out.back = colourSet.background;
    }

    // The key bit alone is not enough: a run flagged as coloured but holding the default colour
    // counts as having none.
    const bool hasFg = (key & ATTR_FG) && !isDefaultColour(fgColour);
    const bool hasBg = (key & ATTR_BG) && !isDefaultColour(bgColour);
    const bool bold = key & ATTR_BOLD;
    // A direct colour counts as an index beyond the eight basic colours.
    unsigned fg = isIndexedColour(fgColour) ? colourIndex(fgColour) : 256;
    if (hasBg)
        out.back = resolveColour(colourSet, bgColour, out.back);
    if (hasFg) {
        // Bold turns index 1 into 9, so the tests for fg <= 7 further down no longer match a bold
        // basic colour.
        if (bold && fg <= 7)
            fg += 8;
        out.text = fg < 256 ? colourSet.palette[fg] : directToColour(fgColour);
    }

    // For a bold run this branch wins even when the run's own colour leaves it nothing to change,
    // so colorUL is not considered then.
    if (colourSet.colorBDMode && bold) {
        if (!hasFg)
            out.text = colourSet.colorBD;
    } else if (colourSet.colorULMode && (key & ATTR_UNDERLINE)) {
        // Index 3 on the default background gives way to colorUL, but keeps its colour when the
        // run has its own background.
        if (!hasFg || (fg <= 7 && !hasBg))
            out.text = colourSet.colorUL;
    }

    if (key & ATTR_REVERSE) {
        // With colorRVMode on, nothing is swapped: the background becomes colorRV, or both colours
        // stay as they are when the run's own colours take precedence.
        if (!colourSet.colorRVMode) {
            Colour t = out.text;
            out.text = out.back;
            out.back = t;
        } else if (!hasFg || (fg <= 7 && !hasBg && !bold)) {
            out.back = colourSet.colorRV;
        }
    }
    if (key & ATTR_DIM)
        out.text = blendHalf(out.text, out.back);

    // Window-wide reverse video alone does not make a run opaque.
    out.opaque = hasBg || (key & ATTR_REVERSE);
    return out;
}

RunColours chooseRunColours(const ColourSet& colourSet, uint16_t key, uint8_t fgIndex, uint8_t bgIndex, uint32_t flags)
{
    // An index whose key bit is clear is replaced by the default colour, so its value has no
    // effect.
    return chooseRunColours(colourSet, key, (key & ATTR_FG) ? indexedColour(fgIndex) : kDefaultColour,
                            (key & ATTR_BG) ? indexedColour(bgIndex) : kDefaultColour, flags);
}

} // namespace vorn
