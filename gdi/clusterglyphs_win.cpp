#include <windows.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "gdi/charmap.h"
#include "gdi/clusterglyphs.h"
#include "gdi/fontset.h"
#include "core/cluster.h"
#include "core/render.h"

namespace vorn {

namespace {

constexpr size_t kOwnFonts = 8; // one per RunFont
constexpr size_t kFaces = kOwnFonts + kFallbackFaceCount;
constexpr DWORD kCmapTag = 'c' | 'm' << 8 | 'a' << 16 | DWORD('p') << 24;
// Ink boxes kept before the cache starts over: far more than a screen's distinct glyphs.
constexpr size_t kMaxInks = 8192;

struct SizedFont {
    HFONT font = nullptr;
    int32_t height = 0; // the cell height asked for
    int32_t ascent = 0;
};

} // namespace

// Faces 0 to 7 are the set's own fonts (by RunFont), the rest the fallback faces, made at the
// heights their glyphs needed.
struct ClusterFaces {
    CharMap maps[kFaces];
    bool read[kFaces] = {};
    int32_t ownAscent[kOwnFonts] = {};
    std::vector<SizedFont> sized[kFallbackFaceCount];
    std::map<std::pair<HFONT, uint32_t>, GlyphInk> inks;
};

void releaseClusterFaces(ClusterFaces* faces)
{
    if (!faces)
        return;
    for (auto& fonts : faces->sized)
        for (SizedFont& f : fonts)
            DeleteObject(f.font);
    delete faces;
}

namespace {

// The font selected into the context, changed only when another is wanted: selecting a font is
// what a cluster cell costs most under Wine.
struct Selection {
    HDC dc;
    HFONT current;
    void use(HFONT font)
    {
        if (font != current) {
            SelectObject(dc, font);
            current = font;
        }
    }
};

void readMap(HDC dc, CharMap& map)
{
    const DWORD size = GetFontData(dc, kCmapTag, 0, nullptr, 0);
    if (size == GDI_ERROR || size == 0)
        return;
    std::vector<uint8_t> table(size);
    if (GetFontData(dc, kCmapTag, 0, table.data(), size) != size)
        return;
    map.load(std::move(table));
}

int32_t fontAscent(HDC dc)
{
    TEXTMETRICW metrics;
    return GetTextMetricsW(dc, &metrics) ? metrics.tmAscent : 0;
}

// A fallback face at a cell height of height pixels, made on first use; null when it cannot be.
const SizedFont* fallbackFont(Selection& sel, ClusterFaces& faces, size_t index, int32_t height)
{
    for (const SizedFont& f : faces.sized[index])
        if (f.height == height)
            return &f;
    LOGFONTA lf{};
    lf.lfHeight = height; // positive: the cell height, so that the face fits the row
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    std::strncpy(lf.lfFaceName, kFallbackFaces[index], sizeof lf.lfFaceName - 1);
    HFONT font = CreateFontIndirectA(&lf);
    if (!font)
        return nullptr;
    sel.use(font);
    faces.sized[index].push_back({font, height, fontAscent(sel.dc)});
    return &faces.sized[index].back();
}

// The maps of the run's font and of every fallback face, read on first use (a fallback face's at
// the cell height).
void readMaps(Selection& sel, const FontSet& fontSet, ClusterFaces& faces, RunFont runFont, HFONT own)
{
    const size_t o = size_t(runFont);
    if (!faces.read[o]) {
        faces.read[o] = true;
        sel.use(own);
        readMap(sel.dc, faces.maps[o]);
        faces.ownAscent[o] = fontAscent(sel.dc);
    }
    for (size_t i = 0; i < kFallbackFaceCount; ++i) {
        if (faces.read[kOwnFonts + i])
            continue;
        faces.read[kOwnFonts + i] = true;
        if (const SizedFont* f = fallbackFont(sel, faces, i, int32_t(fontSet.cellHeight))) {
            sel.use(f->font);
            readMap(sel.dc, faces.maps[kOwnFonts + i]);
        }
    }
}

// The ink of glyph in font, measured once.
GlyphInk measure(Selection& sel, ClusterFaces& faces, HFONT font, uint32_t glyph)
{
    auto key = std::make_pair(font, glyph);
    auto found = faces.inks.find(key);
    if (found != faces.inks.end())
        return found->second;
    sel.use(font);
    HDC dc = sel.dc;
    GlyphInk ink;
    GLYPHMETRICS gm;
    const MAT2 identity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    if (GetGlyphOutlineW(dc, glyph, GGO_METRICS | GGO_GLYPH_INDEX, &gm, 0, nullptr, &identity) != GDI_ERROR) {
        ink.left = gm.gmptGlyphOrigin.x;
        ink.top = gm.gmptGlyphOrigin.y;
        ink.width = int32_t(gm.gmBlackBoxX);
        ink.height = int32_t(gm.gmBlackBoxY);
        ink.advance = gm.gmCellIncX;
    }
    if (faces.inks.size() >= kMaxInks)
        faces.inks.clear();
    faces.inks.emplace(key, ink);
    return ink;
}

// One glyph at the pen (x, y: the top of font's cell), clipped; options may add ETO_OPAQUE.
void drawGlyph(Selection& sel, HFONT font, int32_t x, int32_t y, const RECT& clip, uint32_t glyph, UINT options = 0)
{
    sel.use(font);
    const WORD index = WORD(glyph);
    INT dx = 0;
    ExtTextOutW(sel.dc, x, y, ETO_GLYPH_INDEX | ETO_CLIPPED | options, &clip, reinterpret_cast<const WCHAR*>(&index), 1,
                &dx);
}

// Where a glyph of one face is drawn: its font, ascent and ink.
struct Placed {
    HFONT font = nullptr;
    int32_t height = 0; // the cell height the font was made for
    int32_t ascent = 0;
    GlyphInk ink;
};

// The font of face (own: the run's font) that draws glyph, with its ink.
Placed placeIn(Selection& sel, const FontSet& fontSet, ClusterFaces& faces, size_t face, RunFont runFont, HFONT own,
               uint32_t glyph, int32_t boxWidth)
{
    Placed p;
    if (face < kOwnFonts) {
        p.font = own;
        p.height = int32_t(fontSet.cellHeight);
        p.ascent = faces.ownAscent[size_t(runFont)];
        p.ink = measure(sel, faces, own, glyph);
        return p;
    }
    const size_t index = face - kOwnFonts;
    const int32_t cellHeight = int32_t(fontSet.cellHeight);
    const SizedFont* f = fallbackFont(sel, faces, index, cellHeight);
    if (!f)
        return p;
    GlyphInk ink = measure(sel, faces, f->font, glyph);
    const int32_t height = fittedFontHeight(cellHeight, ink, boxWidth, cellHeight);
    if (height != cellHeight) {
        if (const SizedFont* smaller = fallbackFont(sel, faces, index, height)) {
            f = smaller;
            ink = measure(sel, faces, f->font, glyph);
        }
    }
    p.font = f->font;
    p.height = f->height;
    p.ascent = f->ascent;
    p.ink = ink;
    return p;
}

} // namespace

bool drawClusterGlyphs(void* dc, const FontSet& fontSet, const Run& run, void* runFont, bool opaque, void*& selected,
                       std::vector<LaterGlyph>& later)
{
    HFONT own = static_cast<HFONT>(runFont);
    char32_t cps[kMaxClusterLength];
    const size_t n = decodeUnits(run.text, run.count, cps, kMaxClusterLength);
    if (n == 0)
        return false;
    if (!fontSet.clusterFaces)
        fontSet.clusterFaces = new ClusterFaces;
    ClusterFaces& faces = *fontSet.clusterFaces;
    Selection sel{static_cast<HDC>(dc), static_cast<HFONT>(selected)};
    struct Hand {
        Selection& sel;
        void*& selected;
        ~Hand() { selected = sel.current; }
    } handBack{sel, selected};
    readMaps(sel, fontSet, faces, run.font, own);
    // The run's own font stands first, then the fallback faces.
    const CharMap* maps[1 + kFallbackFaceCount];
    maps[0] = &faces.maps[size_t(run.font)];
    for (size_t i = 0; i < kFallbackFaceCount; ++i)
        maps[1 + i] = &faces.maps[kOwnFonts + i];
    auto faceOf = [](int found) { return found == 0 ? size_t(0) : kOwnFonts + size_t(found - 1); };

    const FaceGlyph base = findGlyph(cps[0], maps, 1 + kFallbackFaceCount);
    if (base.face < 0)
        return false;
    const RECT clip{run.x, run.top, run.right, run.bottom};
    const int32_t boxWidth = run.right - run.x;
    const int32_t cellHeight = int32_t(fontSet.cellHeight);
    const Placed b = placeIn(sel, fontSet, faces, faceOf(base.face), run.font, own, base.glyph, boxWidth);
    if (!b.font)
        return false;
    int32_t pen, baseline;
    if (base.face == 0) {
        // The cell's own font draws as the text around it does: from the cell's left edge.
        pen = run.x;
        baseline = run.top + b.ascent;
    } else {
        pen = centredPen(run.x, boxWidth, b.ink);
        baseline = centredBaseline(run.top, cellHeight, b.height, b.ascent, b.ink);
    }
    // The base's call fills the cell's background too.
    drawGlyph(sel, b.font, pen, baseline - b.ascent, clip, base.glyph, opaque ? ETO_OPAQUE : 0);
    if (n == 1)
        return true;
    // The marks, each from the base's face when it has them, sit on the base's baseline; drawn
    // without a background of their own, which would cover the base.
    if (opaque)
        SetBkMode(sel.dc, TRANSPARENT);
    const int32_t boxCentre = run.x + boxWidth / 2;
    MarkStack stack(baseline, b.ink, run.top, run.top + cellHeight, markGap(cellHeight));
    for (size_t i = 1; i < n; ++i) {
        const FaceGlyph mark = findGlyph(cps[i], maps, 1 + kFallbackFaceCount, base.face, int(1 + kMarkFallbackFace));
        if (mark.face < 0)
            continue; // a joined character no face has is left out rather than boxed
        Placed m;
        if (mark.face == base.face) {
            m.font = b.font;
            m.ascent = b.ascent;
            m.ink = measure(sel, faces, b.font, mark.glyph);
        } else {
            m = placeIn(sel, fontSet, faces, faceOf(mark.face), run.font, own, mark.glyph, cellHeight * 4);
        }
        if (!m.font)
            continue;
        const int32_t x = markPen(pen, b.ink, boxCentre, m.ink);
        const int32_t y = stack.place(m.ink) - m.ascent;
        if (m.font == b.font)
            drawGlyph(sel, m.font, x, y, clip, mark.glyph);
        else
            later.push_back({m.font, x, y, clip.left, clip.top, clip.right, clip.bottom, mark.glyph, run.colours.text});
    }
    if (opaque)
        SetBkMode(sel.dc, OPAQUE);
    return true;
}

void drawLaterGlyphs(void* dc, std::vector<LaterGlyph>& later, void*& selected)
{
    if (later.empty())
        return;
    Selection sel{static_cast<HDC>(dc), static_cast<HFONT>(selected)};
    std::stable_sort(later.begin(), later.end(),
                     [](const LaterGlyph& a, const LaterGlyph& b) { return a.font < b.font; });
    SetBkMode(sel.dc, TRANSPARENT);
    Colour colour = later.front().colour;
    SetTextColor(sel.dc, colour);
    for (const LaterGlyph& g : later) {
        if (g.colour != colour) {
            colour = g.colour;
            SetTextColor(sel.dc, colour);
        }
        drawGlyph(sel, static_cast<HFONT>(g.font), g.x, g.y, RECT{g.left, g.top, g.right, g.bottom}, g.glyph);
    }
    later.clear();
    selected = sel.current;
}

} // namespace vorn
