/*
 * Assembles PNG files with zlib supplying compression and checksums, and writes test files below a
 * temporary directory that its owner object deletes. makeRgbaPng relies on makePng, which packs
 * the rows and passes each payload through pngChunk. Header values are written as given, without
 * being compared with the row data.
 */
#include "skin/support/png_bytes.h"

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace vorn::test {

namespace {

void putBig32(Bytes& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

} // namespace

Bytes pngChunk(const char* type, const Bytes& data)
{
    // The CRC covers type and data together, but the length counts the data alone: 13 for an IHDR
    // whose body is 17 bytes.
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    Bytes out;
    putBig32(out, static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), body.begin(), body.end());
    putBig32(out, static_cast<std::uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
    return out;
}

Bytes makePng(std::uint32_t width, std::uint32_t height, int bitDepth, int colorType, const Bytes& rows)
{
    // Derived from the data, not from width and depth. Empty rows give 0, so a huge claimed height
    // costs just one filter byte per row.
    const std::size_t rowBytes = height ? rows.size() / height : 0;
    Bytes raw;
    for (std::uint32_t y = 0; y < height; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), rows.begin() + y * rowBytes, rows.begin() + (y + 1) * rowBytes);
    }
    // compress needs the worst-case size as room and overwrites packedSize with the real one, to
    // which the buffer is then cut.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    Bytes packed(packedSize);
    compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()));
    packed.resize(packedSize);

    Bytes header;
    putBig32(header, width);
    putBig32(header, height);
    header.push_back(static_cast<std::uint8_t>(bitDepth));
    header.push_back(static_cast<std::uint8_t>(colorType));
    header.push_back(0);
    header.push_back(0);
    header.push_back(0);

    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (const Bytes& c : {pngChunk("IHDR", header), pngChunk("IDAT", packed), pngChunk("IEND", {})})
        png.insert(png.end(), c.begin(), c.end());
    return png;
}

Bytes makeRgbaPng(std::uint32_t width, std::uint32_t height, const Bytes& rgba)
{
    return makePng(width, height, 8, 6, rgba);
}

TempDir::TempDir()
{
    // mkdtemp replaces the X characters in place, so this must be a writable array.
    char pattern[] = "/tmp/vorn-skin-XXXXXX";
    if (!mkdtemp(pattern))
        throw std::runtime_error("mkdtemp");
    path_ = pattern;
}

TempDir::~TempDir()
{
    // With an error_code, remove_all reports failures there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::write(const std::string& name, const Bytes& bytes) const
{
    const std::string file = path_ + "/" + name;
    // The name may contain subdirectories, which fopen would not create.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f)
        throw std::runtime_error("cannot write " + file);
    if (!bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return file;
}

std::string TempDir::write(const std::string& name, const std::string& text) const
{
    return write(name, Bytes(text.begin(), text.end()));
}

} // namespace vorn::test
