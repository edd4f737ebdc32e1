#pragma once
// Skin pixels: decoded images, the parts cut out of them, and drawing parts into a frame buffer.
//
// Pixel format everywhere: 4 bytes per pixel in memory order blue, green, red, alpha (the
// little-endian word 0xAARRGGBB), colour premultiplied by alpha, rows top to bottom, stride = width.
// Nothing here touches a window system; decoding goes through libpng only.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vorn {

// Bytes per pixel of every skin buffer.
constexpr std::uint32_t kPixelBytes = 4;

// The largest image decodePng accepts, in pixels (64 MiB of pixels); a skin image is a few
// hundred pixels a side, so anything beyond this is a damaged or hostile file.
constexpr std::uint64_t kMaxImagePixels = 16u * 1024u * 1024u;

// The largest skin definition or image file readWholeFile reads; a larger one is refused before
// anything is allocated.
constexpr std::size_t kMaxSkinFileBytes = 64u * 1024u * 1024u;

struct SkinImage {
    std::vector<std::uint8_t> pixels; // width * height * 4 bytes, or empty
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The states of a skin part, used as indices into SkinPart::state.
enum PartState : int { Active = 0, Inactive = 1, Push = 2 };
constexpr int kPartStateCount = 3;

// Tile-mode bits of a part state; a clear bit means the part is stretched along that axis.
enum TileMode : std::uint8_t { RepeatX = 1, RepeatY = 2 };

struct PartStateImage {
    std::vector<std::uint8_t> pixels; // part.width * part.height * 4 bytes, or empty
    std::uint8_t tileMode = 0;
};

// Every state of a part has the part's width and height, fixed by the first state copied.
// States hold their own pixel copies, so releasing a part never frees a block twice.
struct SkinPart {
    std::array<PartStateImage, kPartStateCount> state;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// A rectangle given by its edges; copyPartState adjusts them in place.
struct Edges {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

// A frame buffer owned by someone else (the skinned window's DIB section).
struct FrameBuffer {
    std::uint8_t* pixels = nullptr;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// Where drawPart draws; x, y, w, h are adjusted in place when the rectangle sticks out at the left
// or top.
struct DrawRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::uint32_t w = 0;
    std::uint32_t h = 0;
};

// Reads the file whole into buffer (length + 1 bytes, the last one 0); a file larger than
// kMaxSkinFileBytes is refused as a failed read. On failure buffer is empty, length 0, and one
// "ERROR: " line has gone to standard error.
bool readWholeFile(const char* path, std::vector<std::uint8_t>& buffer, std::size_t& length);

// Decodes an 8-bit RGB or RGBA PNG held in memory into premultiplied pixels. On failure image is
// empty and one message has gone to standard error.
bool decodePng(SkinImage& image, const std::uint8_t* data, std::size_t size);

// Frees the image's pixels and zeroes its size.
void releaseImage(SkinImage& image);

// Cuts the rectangle out of image into one state of part, resampled to the part's size and
// multiplied by factor. Fails for an empty image or an empty rectangle.
bool copyPartState(SkinPart& part, PartState state, std::uint8_t tileMode, double factor, Edges& edges,
                   const SkinImage& image);

// Gives the states that were not defined the pixels and tile mode of the first defined one (in the
// order Active, Inactive, Push). Fails when the part has no size or no state at all.
bool completePart(SkinPart& part);

// Frees the part's pixels and zeroes all its fields.
void releasePart(SkinPart& part);

// The rows [top, bottom) of a frame buffer that a drawing may write.
struct RowClip {
    std::uint32_t top = 0;
    std::uint32_t bottom = UINT32_MAX;
};

// Draws one state of part into rect of the frame buffer, stretched or tiled. In copy mode the
// part's pixels replace the buffer's; in behind mode (behind true) pixels whose alpha is 0 (those
// GDI drew into) become opaque and keep their colour, and all others take the part's pixel.
// Nothing is written outside the frame buffer or outside the rows of clip; the part keeps its fit
// to the whole rectangle, so a drawing limited to some rows gives those rows exactly as the
// drawing of the whole rectangle does.
void drawPart(FrameBuffer& frameBuffer, DrawRect& rect, const SkinPart& part, PartState state, bool behind,
              RowClip clip = RowClip());

} // namespace vorn
