/*
 * Loading tries the user's definition file first, then the built-in skin, and accepts either only
 * when its text parses and completePart succeeds on each part. A failed attempt may leave some
 * parts filled, so the skin is emptied before the next attempt and after the last one.
 */
#include <new>

#include "skin/resource.h"
#include "skin/skin.h"

namespace vorn {

namespace {

// The directory part of path: everything before its last slash or backslash, or nothing.
std::string definitionDirectory(const char* path)
{
    std::string p(path);
    const std::size_t sep = p.find_last_of("/\\");
    if (sep == std::string::npos)
        return std::string();
    return p.substr(0, sep);
}

bool completeSkin(Skin& skin)
{
    for (SkinPart& part : skin.parts) {
        if (!completePart(part))
            return false;
    }
    return true;
}

bool loadDefinitionFile(Skin& skin, const char* path)
{
    std::vector<std::uint8_t> text;
    std::size_t length = 0;
    if (!readWholeFile(path, text, length))
        return false;
    SkinImage image;
    // Image names are resolved against the definition file's own directory; when path has no slash
    // that is empty, and the names are used as they are.
    const bool ok =
        parseSkinText(skin, reinterpret_cast<const char*>(text.data()), length, definitionDirectory(path), image)
        && completeSkin(skin);
    if (!ok)
        clearSkin(skin);
    return ok;
}

bool loadBuiltinSkin(Skin& skin)
{
    SkinImage image;
    std::vector<std::uint8_t> bytes;
    // Decoded before the parse, so that the built-in text can cut parts from this image without an
    // image statement.
    if (readBuiltinResource(BuiltinResource::SkinImage, bytes) && !bytes.empty())
        decodePng(image, bytes.data(), bytes.size());
    std::vector<std::uint8_t> text;
    readBuiltinResource(BuiltinResource::SkinText, text);
    return parseSkinText(skin, reinterpret_cast<const char*>(text.data()), text.size(), std::string(), image)
           && completeSkin(skin);
}

} // namespace

bool loadSkin(Skin& skin, const char* path)
{
    try {
        clearSkin(skin);
        if (path && loadDefinitionFile(skin, path))
            return true;
        if (loadBuiltinSkin(skin))
            return true;
    } catch (const std::bad_alloc&) {
    }
    // A half-loaded skin would be drawn with holes; callers see an empty one instead.
    clearSkin(skin);
    return false;
}

} // namespace vorn
