#pragma once
// A FontSet: the four fonts of one face and size (regular, bold, underlined, bold underlined), their
// italic forms, with the cell metrics that the grid is laid out by. The GDI half lives in fontset_win.cpp; the native
// build keeps null handles, so that window geometry can be exercised without a window system.

#include <cstdint>

namespace vorn {

struct ClusterFaces;

// Font handles are HFONTs in the GDI half; kept opaque so that this header needs no Win32 header.
using FontHandle = void*;

// The same fields, in the same layout, as LOGFONTA (checked where the two meet, in the GDI half).
struct LogFont {
    int32_t lfHeight = 0;
    int32_t lfWidth = 0;
    int32_t lfEscapement = 0;
    int32_t lfOrientation = 0;
    int32_t lfWeight = 0;
    uint8_t lfItalic = 0;
    uint8_t lfUnderline = 0;
    uint8_t lfStrikeOut = 0;
    uint8_t lfCharSet = 0;
    uint8_t lfOutPrecision = 0;
    uint8_t lfClipPrecision = 0;
    uint8_t lfQuality = 0;
    uint8_t lfPitchAndFamily = 0;
    char lfFaceName[32] = {};
};

struct FontSet {
    FontHandle fallbackFont = nullptr; // the stock GUI font, never deleted
    FontHandle normalFont = nullptr;
    FontHandle boldFont = nullptr;
    FontHandle underlineFont = nullptr;
    FontHandle boldUnderlineFont = nullptr;
    // The four again in italic, same size: the system slants the face when it has no italic.
    FontHandle italicFont = nullptr;
    FontHandle boldItalicFont = nullptr;
    FontHandle underlineItalicFont = nullptr;
    FontHandle boldUnderlineItalicFont = nullptr;
    uint32_t cellWidth = 0;
    uint32_t cellHeight = 0;
    LogFont logFont; // the description of normalFont, handed to the input method
    // What drawing cluster cells keeps for these fonts (gdi/clusterglyphs.h): the faces' character
    // maps and the fallback fonts at this size; made on first use, released with the fonts.
    mutable ClusterFaces* clusterFaces = nullptr;

    // Puts the stock GUI font in all nine font fields (null in the native build).
    FontSet();
    // Deletes the fonts that are not fallbackFont.
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;
};

// Font weights and the byte values of LOGFONTA fields that describeFont fills in.
constexpr int32_t kFontWeightNormal = 400;
constexpr int32_t kFontWeightBold = 700;
constexpr uint8_t kFontDefaultCharset = 1;
constexpr uint8_t kFontFixedPitch = 1;

// The description of one member of a set: a character height of size pixels (0: the system's
// default), every other field the system default, a fixed pitch, and at most 31 characters of
// faceName (null leaves the face empty, so that the system picks a fixed-pitch face).
LogFont describeFont(const char* faceName, int32_t size, bool bold, bool underline, bool italic = false);

// The cell width from the advance widths of "A" to "Z" and "a" to "z": their mean, rounded down.
uint32_t averageCellWidth(const int32_t (&widths)[52]);

// Replaces the four fonts and their italic forms; false when any of the four could not be created
// (that one stays fallbackFont, so the set is still usable). An italic form that cannot be made is
// its upright font. Measures the set afterwards.
bool makeFontSet(FontSet& fontSet, const char* faceName, int32_t size);

// Computes cellWidth and cellHeight from normalFont on the screen's device context.
void measureFontSet(FontSet& fontSet);

} // namespace vorn
