/*
 * Works out where a cluster cell's glyphs go: code points from UTF-16, a face and glyph for each,
 * then font height, pen and baseline from measured ink boxes. It is integer arithmetic without GDI
 * calls, and only MarkStack keeps state between calls. Baselines grow downwards while ink.top
 * counts upwards, so ink starts at row baseline - ink.top.
 */
#include "gdi/clusterglyphs.h"

#include <algorithm>

#include "gdi/charmap.h"

namespace vorn {

size_t decodeUnits(const char16_t* text, size_t count, char32_t* out, size_t max)
{
    size_t n = 0;
    for (size_t i = 0; i < count && n < max; ++i) {
        char32_t u = text[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < count && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; the extra ++i skips the
            // low half.
            u = 0x10000 + ((u - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00);
            ++i;
        }
        out[n++] = u;
    }
    return n;
}

FaceGlyph findGlyph(char32_t cp, const CharMap* const* maps, size_t n, int preferred, int then)
{
    auto lookUp = [&](int i) -> FaceGlyph {
        if (i < 0 || size_t(i) >= n || !maps[i])
            return {};
        const uint32_t g = maps[i]->glyphIndex(cp);
        return g ? FaceGlyph{i, g} : FaceGlyph{};
    };
    FaceGlyph found = lookUp(preferred);
    if (found.face < 0)
        found = lookUp(then);
    for (size_t i = 0; i < n && found.face < 0; ++i)
        if (int(i) != preferred && int(i) != then)
            found = lookUp(int(i));
    return found;
}

int32_t fittedFontHeight(int32_t fontHeight, const GlyphInk& ink, int32_t boxWidth, int32_t boxHeight)
{
    if (fontHeight <= 1 || inkless(ink))
        return std::max(fontHeight, 1);
    // Scaled in 64-bit: ink and box are pixel counts, their product is not.
    int64_t height = fontHeight;
    // Both ratios start from the original fontHeight, so they do not compound: height 20 with ink
    // 30 wide in a box of 20 gives 20 * 20 / 30 = 13.
    if (ink.width > boxWidth && ink.width > 0)
        height = std::min<int64_t>(height, int64_t(fontHeight) * std::max(boxWidth, 0) / ink.width);
    if (ink.height > boxHeight && ink.height > 0)
        height = std::min<int64_t>(height, int64_t(fontHeight) * std::max(boxHeight, 0) / ink.height);
    return int32_t(std::max<int64_t>(height, 1));
}

int32_t centredPen(int32_t boxLeft, int32_t boxWidth, const GlyphInk& ink)
{
    if (inkless(ink))
        return boxLeft;
    // Ink 12 wide with left 2, in a box 20 wide at 100, puts the pen at 100 + 4 - 2 = 102.
    return boxLeft + (boxWidth - ink.width) / 2 - ink.left;
}

int32_t centredBaseline(int32_t top, int32_t boxHeight, int32_t fontHeight, int32_t ascent, const GlyphInk& ink)
{
    int32_t baseline = top + (boxHeight - fontHeight) / 2 + ascent;
    if (inkless(ink))
        return baseline;
    const int32_t inkTop = baseline - ink.top;
    const int32_t inkBottom = inkTop + ink.height;
    if (inkBottom > top + boxHeight)
        baseline -= inkBottom - (top + boxHeight);
    // The top wins over the bottom: a glyph too tall for the box loses its foot.
    if (baseline - ink.top < top)
        baseline = top + ink.top;
    return baseline;
}

int32_t markPen(int32_t basePen, const GlyphInk& base, int32_t boxCentre, const GlyphInk& mark)
{
    // Centres doubled, so that odd widths need no rounding.
    const int32_t markCentre2 = 2 * mark.left + mark.width;
    if (inkless(base))
        return (2 * boxCentre - markCentre2) / 2;
    const int32_t baseLeft = basePen + base.left;
    const int32_t natural = basePen + base.advance;
    const int32_t centre2 = 2 * natural + markCentre2;
    // With baseLeft 1, base width 8 and natural 10, a mark of left -7 and width 4 has centre2 10,
    // within 2 to 18, and stays at 10; with left 0 it has 24 and is centred, at pen 3.
    if (centre2 >= 2 * baseLeft && centre2 <= 2 * (baseLeft + base.width))
        return natural;
    return (2 * baseLeft + base.width - markCentre2) / 2;
}

MarkStack::MarkStack(int32_t baseline, const GlyphInk& base, int32_t cellTop, int32_t cellBottom, int32_t gap)
    : baseline_(baseline),
      middle_(baseline - base.top + base.height / 2),
      above_(baseline - base.top),
      below_(baseline - base.top + base.height),
      cellTop_(cellTop),
      cellBottom_(cellBottom),
      gap_(gap),
      inkless_(inkless(base))
{
}

int32_t MarkStack::place(const GlyphInk& mark)
{
    if (inkless(mark))
        return baseline_;
    int32_t baseline = baseline_;
    const int32_t top = baseline - mark.top;
    const int32_t bottom = top + mark.height;
    // Touching middle_ still counts as above. Over a base without ink both are false, so marks do
    // not stack and only the cell limits move them.
    const bool isAbove = !inkless_ && bottom <= middle_;
    const bool isBelow = !inkless_ && top >= middle_;
    if (isAbove)
        baseline += above_ - gap_ - bottom;
    else if (isBelow)
        baseline += below_ + gap_ - top;
    if (baseline - mark.top + mark.height > cellBottom_)
        baseline = cellBottom_ - mark.height + mark.top;
    if (baseline - mark.top < cellTop_)
        baseline = cellTop_ + mark.top;
    // Recorded after the cell limits, so the next mark stacks on where this one is really drawn;
    // min keeps a mark pushed down by the cell's top from lowering the edge.
    if (isAbove)
        above_ = std::min(above_, baseline - mark.top);
    else if (isBelow)
        below_ = std::max(below_, baseline - mark.top + mark.height);
    return baseline;
}

} // namespace vorn
