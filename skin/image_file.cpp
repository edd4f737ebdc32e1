#include <cstdio>
#include <new>
#include <stdexcept>

#include "skin/image.h"
#include "platform/messages.h"

namespace vorn {

namespace {

bool failRead(std::FILE* file, const char* format, const char* path, std::vector<std::uint8_t>& buffer,
              std::size_t& length)
{
    if (file)
        std::fclose(file);
    std::vector<std::uint8_t>().swap(buffer);
    length = 0;
    reportMessage(format, path);
    return false;
}

} // namespace

bool readWholeFile(const char* path, std::vector<std::uint8_t>& buffer, std::size_t& length)
{
    std::vector<std::uint8_t>().swap(buffer);
    length = 0;
    if (!path)
        path = "";
    std::FILE* file = std::fopen(path, "rb");
    if (!file)
        return failRead(nullptr, "ERROR: open file. '%s'\n", path, buffer, length);

    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0)
        size = std::ftell(file);
    if (size <= 0 || std::fseek(file, 0, SEEK_SET) != 0)
        return failRead(file, "ERROR: size zero. '%s'\n", path, buffer, length);

    // Nothing a skin needs comes near the bound; a larger size (a device, a damaged or hostile
    // file) is refused before any allocation.
    if (static_cast<unsigned long>(size) > kMaxSkinFileBytes)
        return failRead(file, "ERROR: file read. '%s'\n", path, buffer, length);
    // A directory can claim an enormous size; the allocation failing is a failed read.
    try {
        buffer.resize(static_cast<std::size_t>(size) + 1);
    } catch (const std::bad_alloc&) {
        return failRead(file, "ERROR: file read. '%s'\n", path, buffer, length);
    } catch (const std::length_error&) {
        return failRead(file, "ERROR: file read. '%s'\n", path, buffer, length);
    }
    std::size_t got = std::fread(buffer.data(), 1, static_cast<std::size_t>(size), file);
    if (got < static_cast<std::size_t>(size))
        return failRead(file, "ERROR: file read. '%s'\n", path, buffer, length);

    buffer[got] = 0;
    length = got;
    std::fclose(file);
    return true;
}

} // namespace vorn
