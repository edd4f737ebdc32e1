// Winelib compilers define _WIN32 and make __cdecl the Microsoft calling convention, but the
// libpng they link against is the host's, built for the host's convention: its declarations must
// not pick up the Windows one.
#if defined(__WINE__)
#pragma push_macro("__cdecl")
#undef __cdecl
#define __cdecl
#include <png.h>
#pragma pop_macro("__cdecl")
#else
#include <png.h>
#endif

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "skin/image.h"
#include "platform/messages.h"

namespace vorn {

namespace {

// Everything a decode holds while libpng may leave it with longjmp. It is plain data, so jumping
// over the frames that use it destroys nothing; the caller frees what it points to afterwards.
struct PngDecode {
    png_structp png = nullptr;
    png_infop info = nullptr;
    const std::uint8_t* next = nullptr; // memory reader: next byte and bytes left
    std::size_t left = 0;
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int bitDepth = 0;
    int colorType = 0;
    int interlace = 0;
    png_bytep rowData = nullptr;
    png_bytepp rows = nullptr;
    std::size_t rowBytes = 0;
    char message[256] = {};
};

// A request for more bytes than remain is libpng's read error, as with a file that ends early:
// the decode stops at once instead of inflating made-up data that a chunk length promised.
void readFromMemory(png_structp png, png_bytep out, png_size_t count)
{
    auto* d = static_cast<PngDecode*>(png_get_io_ptr(png));
    if (count > d->left)
        png_error(png, "Read Error");
    if (count)
        std::memcpy(out, d->next, count);
    d->next += count;
    d->left -= count;
}

// libpng's error function must not return. Its message may live in a frame that the jump
// discards, so it is copied first.
[[noreturn]] void abandonDecode(png_structp png, png_const_charp message)
{
    auto* d = static_cast<PngDecode*>(png_get_error_ptr(png));
    std::snprintf(d->message, sizeof d->message, "%s", message ? message : "");
    png_longjmp(png, 1);
}

// Runs every libpng call that can fail; returns null on success, else the message to print.
const char* readPng(PngDecode& d)
{
    d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &d, abandonDecode, nullptr);
    if (!d.png)
        return "ERROR: libpng initialize\n";
    d.info = png_create_info_struct(d.png);
    if (!d.info)
        return "ERROR: libpng initialize\n";
    if (setjmp(png_jmpbuf(d.png)))
        return d.message;

    png_set_read_fn(d.png, &d, readFromMemory);
    png_read_info(d.png, d.info);
    png_get_IHDR(d.png, d.info, &d.width, &d.height, &d.bitDepth, &d.colorType, &d.interlace, nullptr, nullptr);
    if (d.bitDepth != 8 || (d.colorType != PNG_COLOR_TYPE_RGB && d.colorType != PNG_COLOR_TYPE_RGB_ALPHA))
        return "ERROR: invalid png format\n";
    if (static_cast<std::uint64_t>(d.width) * d.height > kMaxImagePixels)
        return "ERROR: png image too large\n";

    d.rowBytes = png_get_rowbytes(d.png, d.info);
    d.rowData = static_cast<png_bytep>(std::malloc(d.rowBytes * d.height));
    d.rows = static_cast<png_bytepp>(std::malloc(sizeof(png_bytep) * d.height));
    if (!d.rowData || !d.rows)
        return "ERROR: png out of memory\n";
    for (png_uint_32 y = 0; y < d.height; ++y)
        d.rows[y] = d.rowData + y * d.rowBytes;
    png_read_image(d.png, d.rows);
    return nullptr;
}

void convertPixels(const PngDecode& d, std::uint8_t* out)
{
    const bool alpha = d.colorType == PNG_COLOR_TYPE_RGB_ALPHA;
    for (png_uint_32 y = 0; y < d.height; ++y) {
        const png_byte* s = d.rows[y];
        for (png_uint_32 x = 0; x < d.width; ++x, out += kPixelBytes) {
            if (alpha) {
                const double a = s[3] / 255.0;
                out[0] = static_cast<std::uint8_t>(s[2] * a);
                out[1] = static_cast<std::uint8_t>(s[1] * a);
                out[2] = static_cast<std::uint8_t>(s[0] * a);
                out[3] = s[3];
                s += 4;
            } else {
                out[0] = s[2];
                out[1] = s[1];
                out[2] = s[0];
                out[3] = 255;
                s += 3;
            }
        }
    }
}

} // namespace

void releaseImage(SkinImage& image)
{
    std::vector<std::uint8_t>().swap(image.pixels);
    image.width = 0;
    image.height = 0;
}

bool decodePng(SkinImage& image, const std::uint8_t* data, std::size_t size)
{
    releaseImage(image);
    PngDecode d;
    d.next = data;
    d.left = data ? size : 0;
    const char* failure = readPng(d);
    if (!failure) {
        try {
            image.pixels.resize(static_cast<std::size_t>(d.width) * d.height * kPixelBytes);
            image.width = d.width;
            image.height = d.height;
            convertPixels(d, image.pixels.data());
        } catch (const std::bad_alloc&) {
            failure = "ERROR: png out of memory\n";
        }
    }
    if (failure) {
        reportMessage("%s", failure);
        releaseImage(image);
    }
    std::free(d.rows);
    std::free(d.rowData);
    if (d.png)
        png_destroy_read_struct(&d.png, d.info ? &d.info : nullptr, nullptr);
    return failure == nullptr;
}

} // namespace vorn
