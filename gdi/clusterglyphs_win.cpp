#include <windows.h>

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
const SizedFont* fallbackFont(HDC dc, ClusterFaces& faces, size_t index, int32_t height)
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
    HGDIOBJ previous = SelectObject(dc, font);
    const int32_t ascent = fontAscent(dc);
    SelectObject(dc, previous);
    faces.sized[index].push_back({font, height, ascent});
    return &faces.sized[index].back();
}

// The maps of every face, read on first use (a fallback face's at the cell height).
void readMaps(HDC dc, const FontSet& fontSet, ClusterFaces& faces, RunFont runFont, HFONT own)
{
    const size_t o = size_t(runFont);
    if (!faces.read[o]) {
        faces.read[o] = true;
        HGDIOBJ previous = SelectObject(dc, own);
        readMap(dc, faces.maps[o]);
        faces.ownAscent[o] = fontAscent(dc);
        SelectObject(dc, previous);
    }
    for (size_t i = 0; i < kFallbackFaceCount; ++i) {
        if (faces.read[kOwnFonts + i])
            continue;
        faces.read[kOwnFonts + i] = true;
        if (const SizedFont* f = fallbackFont(dc, faces, i, int32_t(fontSet.cellHeight))) {
            HGDIOBJ previous = SelectObject(dc, f->font);
            readMap(dc, faces.maps[kOwnFonts + i]);
            SelectObject(dc, previous);
        }
    }
}

// The ink of glyph in font, which is selected into dc.
GlyphInk measure(HDC dc, ClusterFaces& faces, HFONT font, uint32_t glyph)
{
    auto key = std::make_pair(font, glyph);
    auto found = faces.inks.find(key);
    if (found != faces.inks.end())
        return found->second;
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

void drawGlyph(HDC dc, int32_t x, int32_t y, const RECT& clip, uint32_t glyph)
{
    const WORD index = WORD(glyph);
    INT dx = 0;
    ExtTextOutW(dc, x, y, ETO_GLYPH_INDEX | ETO_CLIPPED, &clip, reinterpret_cast<const WCHAR*>(&index), 1, &dx);
}

// Where a glyph of one face is drawn: its font, ascent and ink.
struct Placed {
    HFONT font = nullptr;
    int32_t height = 0; // the cell height the font was made for
    int32_t ascent = 0;
    GlyphInk ink;
};

// The font of face (own: the run's font) that draws glyph, with its ink.
Placed placeIn(HDC dc, const FontSet& fontSet, ClusterFaces& faces, size_t face, RunFont runFont, HFONT own,
               uint32_t glyph, int32_t boxWidth)
{
    Placed p;
    if (face < kOwnFonts) {
        p.font = own;
        p.height = int32_t(fontSet.cellHeight);
        p.ascent = faces.ownAscent[size_t(runFont)];
        SelectObject(dc, own);
        p.ink = measure(dc, faces, own, glyph);
        return p;
    }
    const size_t index = face - kOwnFonts;
    const int32_t cellHeight = int32_t(fontSet.cellHeight);
    const SizedFont* f = fallbackFont(dc, faces, index, cellHeight);
    if (!f)
        return p;
    SelectObject(dc, f->font);
    GlyphInk ink = measure(dc, faces, f->font, glyph);
    const int32_t height = fittedFontHeight(cellHeight, ink, boxWidth, cellHeight);
    if (height != cellHeight) {
        if (const SizedFont* smaller = fallbackFont(dc, faces, index, height)) {
            f = smaller;
            SelectObject(dc, f->font);
            ink = measure(dc, faces, f->font, glyph);
        }
    }
    p.font = f->font;
    p.height = f->height;
    p.ascent = f->ascent;
    p.ink = ink;
    return p;
}

} // namespace

bool drawClusterGlyphs(void* dcHandle, const FontSet& fontSet, const Run& run, void* runFont)
{
    HDC dc = static_cast<HDC>(dcHandle);
    HFONT own = static_cast<HFONT>(runFont);
    char32_t cps[kMaxClusterLength];
    const size_t n = decodeUnits(run.text, run.count, cps, kMaxClusterLength);
    if (n == 0)
        return false;
    if (!fontSet.clusterFaces)
        fontSet.clusterFaces = new ClusterFaces;
    ClusterFaces& faces = *fontSet.clusterFaces;
    readMaps(dc, fontSet, faces, run.font, own);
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
    const Placed b = placeIn(dc, fontSet, faces, faceOf(base.face), run.font, own, base.glyph, boxWidth);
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
    SelectObject(dc, b.font);
    drawGlyph(dc, pen, baseline - b.ascent, clip, base.glyph);
    // The marks, each from the base's face when it has them, sit on the base's baseline.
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
            SelectObject(dc, b.font);
            m.ink = measure(dc, faces, b.font, mark.glyph);
        } else {
            m = placeIn(dc, fontSet, faces, faceOf(mark.face), run.font, own, mark.glyph, cellHeight * 4);
        }
        if (!m.font)
            continue;
        SelectObject(dc, m.font);
        drawGlyph(dc, markPen(pen, b.ink, boxCentre, m.ink), stack.place(m.ink) - m.ascent, clip, mark.glyph);
    }
    return true;
}

} // namespace vorn
