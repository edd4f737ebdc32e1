#pragma once
// Builds PNG files in memory for the tests, chunk by chunk, so that damaged and unusual files are
// as easy to make as good ones.
#include <cstdint>
#include <string>
#include <vector>

namespace vorn::test {

using Bytes = std::vector<std::uint8_t>;

// One chunk with its length and CRC.
Bytes pngChunk(const char* type, const Bytes& data);

// A whole non-interlaced PNG: signature, IHDR, one IDAT holding rows (each row's bytes without
// the filter byte, which is added as 0), IEND.
Bytes makePng(std::uint32_t width, std::uint32_t height, int bitDepth, int colorType, const Bytes& rows);

// An 8-bit RGBA image from straight (not premultiplied) R, G, B, A quadruples.
Bytes makeRgbaPng(std::uint32_t width, std::uint32_t height, const Bytes& rgba);

// A file in a fresh temporary directory, removed with it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string write(const std::string& name, const Bytes& bytes) const;
    std::string write(const std::string& name, const std::string& text) const;

private:
    std::string path_;
};

} // namespace vorn::test
