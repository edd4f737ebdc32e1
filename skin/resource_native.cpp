#include <cstdio>
#include <string>

#include "skin/resource.h"

namespace vorn {

namespace {

// The native build has no resource section. Its programs (tests, tools, fuzzers) run from the
// source tree they were built from, so they read the very files that the Win32 build compiles in.
std::string resourceDirectory()
{
    std::string here(__FILE__); // <source>/skin/resource_native.cpp
    for (int up = 0; up < 2; ++up) {
        const std::size_t sep = here.find_last_of("/\\");
        here = sep == std::string::npos ? std::string(".") : here.substr(0, sep);
    }
    return here + "/resources/";
}

} // namespace

bool readBuiltinResource(BuiltinResource which, std::vector<std::uint8_t>& bytes)
{
    bytes.clear();
    const char* name = which == BuiltinResource::SkinImage ? "skin.png" : "skin.txt";
    std::FILE* file = std::fopen((resourceDirectory() + name).c_str(), "rb");
    if (!file)
        return false;
    std::uint8_t chunk[4096];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(file);
    return !bytes.empty();
}

} // namespace vorn
