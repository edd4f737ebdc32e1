/*
 * Makes, measures and deletes the GDI fonts of a set. A font field holds either a font made here
 * or the shared stock font, and an italic field may hold its upright's handle, so release checks
 * for both before deleting. makeFontSet releases the old fonts, creates the new ones and then
 * measures normalFont, so the cell size follows the font now in use.
 */
#include <windows.h>

#include <cstddef>
#include <cstring>

#include "gdi/clusterglyphs.h"
#include "gdi/fontset.h"

namespace vorn {

// LogFont stands in for LOGFONTA wherever Win32 headers are not wanted; the two must agree.
static_assert(sizeof(LogFont) == sizeof(LOGFONTA), "LogFont must match LOGFONTA");
// createFont copies the struct byte for byte, and equal sizes alone would not catch fields in
// another order.
static_assert(offsetof(LogFont, lfWeight) == offsetof(LOGFONTA, lfWeight), "LogFont must match LOGFONTA");
static_assert(offsetof(LogFont, lfPitchAndFamily) == offsetof(LOGFONTA, lfPitchAndFamily),
              "LogFont must match LOGFONTA");
static_assert(offsetof(LogFont, lfFaceName) == offsetof(LOGFONTA, lfFaceName), "LogFont must match LOGFONTA");
static_assert(kFontWeightNormal == FW_NORMAL && kFontWeightBold == FW_BOLD, "weights");
static_assert(kFontDefaultCharset == DEFAULT_CHARSET && kFontFixedPitch == FIXED_PITCH, "charset and pitch");
// describeFont leaves these three fields at 0 and relies on that meaning the default.
static_assert(OUT_DEFAULT_PRECIS == 0 && CLIP_DEFAULT_PRECIS == 0 && DEFAULT_QUALITY == 0, "defaults");

namespace {

void releaseFont(const FontSet& fontSet, FontHandle& font)
{
    if (font && font != fontSet.fallbackFont)
        DeleteObject(static_cast<HFONT>(font));
    font = fontSet.fallbackFont;
}

void releaseFonts(FontSet& fontSet)
{
    // The cached ink boxes are keyed by font handle, and the system may reuse a deleted font's
    // handle value for a new font, so the cache has to go with the fonts.
    releaseClusterFaces(fontSet.clusterFaces);
    fontSet.clusterFaces = nullptr;
    // An italic form that could not be made shares its upright font's handle.
    FontHandle* italics[] = {&fontSet.italicFont, &fontSet.boldItalicFont, &fontSet.underlineItalicFont,
                             &fontSet.boldUnderlineItalicFont};
    const FontHandle uprights[] = {fontSet.normalFont, fontSet.boldFont, fontSet.underlineFont,
                                   fontSet.boldUnderlineFont};
    for (int i = 0; i < 4; ++i) {
        // Dropping the shared handle here leaves the upright field to delete it, once.
        if (*italics[i] == uprights[i])
            *italics[i] = fontSet.fallbackFont;
        releaseFont(fontSet, *italics[i]);
    }
    releaseFont(fontSet, fontSet.normalFont);
    releaseFont(fontSet, fontSet.boldFont);
    releaseFont(fontSet, fontSet.underlineFont);
    releaseFont(fontSet, fontSet.boldUnderlineFont);
}

// A font that cannot be made leaves fallbackFont in place.
bool createFont(FontSet& fontSet, FontHandle& font, const LogFont& description)
{
    LOGFONTA lf;
    std::memcpy(&lf, &description, sizeof lf);
    HFONT made = CreateFontIndirectA(&lf);
    if (!made)
        return false;
    // The old handle is overwritten, not deleted, so the field must have been released before.
    font = made;
    return true;
}

} // namespace

FontSet::FontSet()
{
    fallbackFont = GetStockObject(DEFAULT_GUI_FONT);
    normalFont = boldFont = underlineFont = boldUnderlineFont = fallbackFont;
    italicFont = boldItalicFont = underlineItalicFont = boldUnderlineItalicFont = fallbackFont;
}

FontSet::~FontSet() { releaseFonts(*this); }

bool makeFontSet(FontSet& fontSet, const char* faceName, int32_t size)
{
    releaseFonts(fontSet);
    bool ok = true;
    // Joined with &= rather than &&, so that the remaining fonts are still tried after one fails.
    ok &= createFont(fontSet, fontSet.boldFont, describeFont(faceName, size, true, false));
    ok &= createFont(fontSet, fontSet.underlineFont, describeFont(faceName, size, false, true));
    ok &= createFont(fontSet, fontSet.boldUnderlineFont, describeFont(faceName, size, true, true));
    fontSet.logFont = describeFont(faceName, size, false, false);
    ok &= createFont(fontSet, fontSet.normalFont, fontSet.logFont);
    // The upright handles are copied, so this table has to come after the four upright fonts are
    // made; italic is a reference and writes into the set.
    struct {
        FontHandle& italic;
        FontHandle upright;
        bool bold, underline;
    } italics[] = {{fontSet.italicFont, fontSet.normalFont, false, false},
                   {fontSet.boldItalicFont, fontSet.boldFont, true, false},
                   {fontSet.underlineItalicFont, fontSet.underlineFont, false, true},
                   {fontSet.boldUnderlineItalicFont, fontSet.boldUnderlineFont, true, true}};
    for (auto& f : italics)
        if (!createFont(fontSet, f.italic, describeFont(faceName, size, f.bold, f.underline, true)))
            f.italic = f.upright;
    measureFontSet(fontSet);
    return ok;
}

void measureFontSet(FontSet& fontSet)
{
    if (HDC dc = GetDC(nullptr)) {
        HGDIOBJ previous = SelectObject(dc, static_cast<HFONT>(fontSet.normalFont));
        TEXTMETRICW metrics;
        // When a call fails the earlier metric stays, or 0 in a new set, which is raised to 1
        // below.
        if (GetTextMetricsW(dc, &metrics))
            fontSet.cellHeight = metrics.tmHeight > 0 ? metrics.tmHeight : 0;
        INT upper[26] = {};
        INT lower[26] = {};
        // Two ranges, since other characters lie between 'Z' and 'a'; the width changes only when
        // both are read.
        if (GetCharWidth32W(dc, 'A', 'Z', upper) && GetCharWidth32W(dc, 'a', 'z', lower)) {
            int32_t widths[52] = {};
            for (int i = 0; i < 26; ++i) {
                widths[i] = upper[i];
                widths[26 + i] = lower[i];
            }
            fontSet.cellWidth = averageCellWidth(widths);
        }
        // A font must not be deleted while selected into a context, so normalFont is taken out
        // before the context is released.
        SelectObject(dc, previous);
        ReleaseDC(nullptr, dc);
    }
    // Everything that lays out the grid divides by these.
    if (fontSet.cellWidth == 0)
        fontSet.cellWidth = 1;
    if (fontSet.cellHeight == 0)
        fontSet.cellHeight = 1;
}

} // namespace vorn
