#pragma once
// The skin: the 23 parts of the skinned window's frame, loaded from a definition text that names
// PNG images and cuts the parts out of them.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "skin/image.h"

namespace vorn {

// Table index of each part; the skinned window draws them by these ids.
enum class PartId : int {
    Background,
    Menu,
    CaptionLeft,
    CaptionCenter,
    CaptionRight,
    Min,
    Max,
    Close,
    FrameRightTop,
    FrameRightCenter,
    FrameRightBottom,
    FrameBottomRight,
    FrameBottomCenter,
    FrameBottomLeft,
    FrameLeftBottom,
    FrameLeftCenter,
    FrameLeftTop,
    VscrollUp,
    VscrollBackground,
    VscrollBarTop,
    VscrollBarCenter,
    VscrollBarBottom,
    VscrollDown,
};
constexpr int kPartCount = 23;

// The part names of the definition text, in PartId order.
extern const std::array<const char*, kPartCount> kPartNames;

struct Skin {
    std::array<SkinPart, kPartCount> parts;

    SkinPart& operator[](PartId id) { return parts[static_cast<std::size_t>(id)]; }
    const SkinPart& operator[](PartId id) const { return parts[static_cast<std::size_t>(id)]; }
};

// Empties tokens, then appends every maximal run of characters of [first, last) that are not in
// delimiters (a NUL-terminated set), in order.
void splitTokens(const char* delimiters, const char* first, const char* last, std::vector<std::string>& tokens);

// Applies one statement ("image: file" or "part.state: x y w h xmode ymode factor"). Image names
// are resolved against dir; part statements copy from image, which an image statement replaces.
// On failure one "ERROR: " line naming the statement has gone to standard error.
bool parseSkinStatement(Skin& skin, const std::string& statement, const std::string& dir, SkinImage& image);

// Parses a whole definition text (which ends at its first NUL byte or after length bytes),
// stopping at the first statement that fails. An empty text succeeds.
bool parseSkinText(Skin& skin, const char* text, std::size_t length, const std::string& dir, SkinImage& image);

// Fills skin from the definition file at path (may be null), falling back to the built-in skin.
// Returns whether the skin is complete; when it is not, the skin is left empty.
bool loadSkin(Skin& skin, const char* path);

// out becomes skin drawn factor times larger: every part factor times as wide and high, each pixel
// of it a block of factor x factor pixels (nearest neighbour), tile modes kept, so that tiles
// repeat at the larger size and stretched parts stretch from the larger picture. False, with out
// empty, for a factor of 0, an incomplete skin, or a part that would grow beyond maxPixels.
bool scaleSkin(const Skin& skin, unsigned factor, Skin& out, std::uint64_t maxPixels = kMaxImagePixels);
// scaleSkin at the largest factor from factor down to 2 that the parts allow: the factor made, or 1
// (out empty) when none is.
unsigned scaleSkinUpTo(const Skin& skin, unsigned factor, Skin& out, std::uint64_t maxPixels = kMaxImagePixels);

// Every part back to empty.
void clearSkin(Skin& skin);

// Whether every part has a size and pixels for all three states, as the skinned window needs.
bool isSkinComplete(const Skin& skin);

} // namespace vorn
