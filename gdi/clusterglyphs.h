#pragma once
// Drawing a cluster cell (a character beyond U+FFFF, or one with characters joined to it) glyph by
// glyph: each character's glyph comes from the first face that has it, the cell's own font first,
// then the fallback faces; a fallback glyph is scaled to fit the cell and centred in it, and a
// joined mark is placed over its base. What the text call of the system would leave to shaping
// (and Wine leaves undone: surrogate pairs, mark positioning) is decided here. This half is
// platform-free; the GDI half (clusterglyphs_win.cpp) measures and draws.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/colours.h"

namespace vorn {

class CharMap;
struct FontSet;
struct Run;

// The faces tried, in this order, for a character the cell's font lacks: the same faces, in the
// same order, that tools/wineprefix.sh links to the fixed-pitch faces (Japanese, emoji and
// symbols, CJK Extension B and on).
constexpr const char* kFallbackFaces[] = {"IPAGothic", "Symbola", "HanaMinB", "HanaMinA"};
constexpr size_t kFallbackFaceCount = sizeof kFallbackFaces / sizeof kFallbackFaces[0];
// The fallback face tried first for a joined mark that the base's face lacks (its index in
// kFallbackFaces): Symbola's marks are combining glyphs drawn for Latin letters, while IPAGothic
// has its own as small spacing accents at the top of its em.
constexpr size_t kMarkFallbackFace = 1;

// The code points of UTF-16 text, at most max of them into out; a lone surrogate stands for
// itself. Returns how many were written.
size_t decodeUnits(const char16_t* text, size_t count, char32_t* out, size_t max);

// Which face draws a character, and its glyph there.
struct FaceGlyph {
    int face = -1; // index into the maps handed to findGlyph; -1: no face has it
    uint32_t glyph = 0;
};

// The first of maps[0..n) (null entries skipped) with a glyph for cp, maps[preferred] and then
// maps[then] tried before the rest when they are among them.
FaceGlyph findGlyph(char32_t cp, const CharMap* const* maps, size_t n, int preferred = -1, int then = -1);

// A glyph's ink box, as the system measures it for a font: relative to the pen on the baseline,
// left of it by left (negative: to the pen's left), top pixels above it (y grows upwards), and
// the pen's advance.
struct GlyphInk {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t advance = 0;
};

// A glyph without ink (a blank): the system reports a box of one pixel for it.
inline bool inkless(const GlyphInk& ink) { return ink.width <= 1 && ink.height <= 1; }

// The font height at which ink, measured at fontHeight, fits a box of boxWidth x boxHeight:
// fontHeight itself when it fits, else scaled down by the narrower of the two ratios (at least 1).
int32_t fittedFontHeight(int32_t fontHeight, const GlyphInk& ink, int32_t boxWidth, int32_t boxHeight);

// The pen's x that centres ink in the box [boxLeft, boxLeft + boxWidth).
int32_t centredPen(int32_t boxLeft, int32_t boxWidth, const GlyphInk& ink);

// The baseline for a font of fontHeight (ascent above its baseline) centred in the box [top,
// top + boxHeight), moved so that ink stays inside the box where it can.
int32_t centredBaseline(int32_t top, int32_t boxHeight, int32_t fontHeight, int32_t ascent, const GlyphInk& ink);

// The pen's x for a joined mark over a base drawn at basePen: where the font puts it (after the
// base's advance, for a mark the font hangs back over the character before it) when its ink's
// centre then lies over the base's ink; otherwise, and over a base without ink, the mark's ink
// centred on the base's ink (or on boxCentre, the base cell's centre).
int32_t markPen(int32_t basePen, const GlyphInk& base, int32_t boxCentre, const GlyphInk& mark);

// The baselines of a base's joined marks, in pixels growing downwards. A mark wholly above the
// middle of the base's ink stacks on what is above the base so far (the base, then the marks
// placed before it), one gap apart; one wholly below the middle hangs under what is below in the
// same way; any other (an overlay) stays where its font puts it. Every mark is then moved into
// the cell [cellTop, cellBottom) where it fits. The marks' fonts may differ from the base's: each
// mark is measured in its own font, placed on the base's baseline first.
class MarkStack {
public:
    MarkStack(int32_t baseline, const GlyphInk& base, int32_t cellTop, int32_t cellBottom, int32_t gap);
    // The baseline to draw mark at.
    int32_t place(const GlyphInk& mark);

private:
    int32_t baseline_, middle_, above_, below_, cellTop_, cellBottom_, gap_;
    bool inkless_;
};

// The gap between a base and its marks for a cell height.
inline int32_t markGap(int32_t cellHeight) { return cellHeight >= 40 ? cellHeight / 20 : 1; }

// A joined mark from another font than its base's, drawn after the cluster cells around it: a row
// of them then changes fonts once per font rather than twice per cell. The cells' clips keep the
// order from mattering.
struct LaterGlyph {
    void* font = nullptr; // an HFONT
    int32_t x = 0, y = 0; // the pen, at the top of the font's cell
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    uint32_t glyph = 0;
    Colour colour = 0;
};

// The GDI half. Draws run, a cluster run, into dc (an HDC) with the text colour in place, clipped
// to the run's cell, filling the cell with the background colour first when opaque; runFont is the
// HFONT of the run's font. Marks from another font go to later. selected is the font selected into
// dc, on return the one left there. False, having drawn nothing, when no face has the cluster's
// first character: the caller then hands the text to the system's text call. The faces' maps and
// fonts are kept in fontSet.
bool drawClusterGlyphs(void* dc, const FontSet& fontSet, const Run& run, void* runFont, bool opaque, void*& selected,
                       std::vector<LaterGlyph>& later);

// The GDI half. Draws later's glyphs, font by font, in their colours and without a background,
// and empties it; selected as for drawClusterGlyphs. The text colour and background mode are left
// changed.
void drawLaterGlyphs(void* dc, std::vector<LaterGlyph>& later, void*& selected);

// The GDI half: what drawClusterGlyphs kept for a font set (null does nothing).
struct ClusterFaces;
void releaseClusterFaces(ClusterFaces* faces);

} // namespace vorn
