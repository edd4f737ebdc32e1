#pragma once
// The colour set every window draws with, and the rule that gives one run of cells its colours.
// Colours are COLORREF values (0x00BBGGRR) held as plain integers, so this header stays free of
// Win32; no colour of the set is ever 0, pure black being 0x010000.

#include <cstdint>

#include "core/screen.h" // the attribute bits and the run-key bits RUN_SELECTED, RUN_CURSOR
#include "core/style.h"

namespace vorn {

using Colour = uint32_t;

// The renderer's flag word.
constexpr uint32_t RENDER_IME_OPEN = 0x1;
constexpr uint32_t RENDER_CURSOR_VISIBLE = 0x2;
constexpr uint32_t RENDER_REVERSE_VIDEO = 0x4;
// The cursor's shape when it is not a block (neither bit): a line under the cell or a bar at its left.
constexpr uint32_t RENDER_CURSOR_UNDERLINE = 0x8;
constexpr uint32_t RENDER_CURSOR_BAR = 0x10;
constexpr uint32_t RENDER_CURSOR_SHAPES = RENDER_CURSOR_UNDERLINE | RENDER_CURSOR_BAR;

struct ColourSet {
    Colour foreground = 0;
    Colour background = 0;
    Colour cursorText = 0;
    Colour cursorColor = 0;
    Colour imeCursorText = 0;
    Colour cursorImeColor = 0;
    Colour selectText = 0;
    Colour selectColor = 0;
    Colour colorBD = 0;
    Colour colorUL = 0;
    Colour colorRV = 0;
    bool colorBDMode = false;
    bool colorULMode = false;
    bool colorRVMode = false;
    Colour palette[256] = {};
};

struct RunColours {
    Colour text = 0;
    Colour back = 0;
    bool opaque = false; // false: the window's own background shows through
};

// The built-in colours and the whole palette: the 16 basic colours, the 6x6x6 cube, the grey ramp.
void buildPalette(ColourSet& colourSet);

// The entry of the built palette's cube and grey ramp (16 to 255) nearest to the colour, by the
// squared distance of its red, green and blue; the lowest index of equally near entries.
uint8_t nearestPaletteIndex(uint8_t red, uint8_t green, uint8_t blue);

// Of a and b, the one whose brightness (R + G + B) differs more from c; a on a tie.
Colour contrastColour(Colour a, Colour b, Colour c);

// The colours of a run. key: attribute bits (ATTR_FG and ATTR_BG: the run has a colour of its own),
// RUN_SELECTED, RUN_CURSOR; fg and bg: palette indices or direct colours (style.h). Bold brightens
// only the palette indices 0 to 7; the colorBD, colorUL and colorRV modes treat a direct colour as
// they treat an index beyond 7; dim blends the text colour halfway toward the background, after
// reverse video, except for the cursor and the selection, which have colours of their own.
RunColours chooseRunColours(const ColourSet& colourSet, uint16_t key, CellColour fg, CellColour bg, uint32_t flags);
// The same with palette indices, which fgIndex and bgIndex are when key has ATTR_FG, ATTR_BG.
RunColours chooseRunColours(const ColourSet& colourSet, uint16_t key, uint8_t fgIndex, uint8_t bgIndex, uint32_t flags);

// The COLORREF of a direct colour (style.h); pure black is held as 0x010000, like every colour.
Colour directToColour(CellColour c);
// A cell colour as drawn, without bold's brightening: a palette entry, a direct colour, or
// fallback for the default.
Colour resolveColour(const ColourSet& colourSet, CellColour c, Colour fallback);
// Halfway from a to b, channel by channel (never 0).
Colour blendHalf(Colour a, Colour b);

} // namespace vorn
