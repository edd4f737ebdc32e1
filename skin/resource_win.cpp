/*
 * Looks the resource up by number and type in the running program's own module and copies its
 * bytes out, so the caller's vector owns them.
 */
#include <windows.h>

#include <cstring>

#include "skin/resource.h"

namespace vorn {

bool readBuiltinResource(BuiltinResource which, std::vector<std::uint8_t>& bytes)
{
    static const WCHAR kPng[] = {'P', 'N', 'G', 0};
    static const WCHAR kTxt[] = {'T', 'X', 'T', 0};
    bytes.clear();
    const WCHAR* type = which == BuiltinResource::SkinImage ? kPng : kTxt;
    // The type is the string PNG or TXT, not a predefined resource type, and both number and type
    // must match the entry.
    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(static_cast<int>(which)), type);
    if (!found)
        return false;
    const DWORD size = SizeofResource(nullptr, found);
    HGLOBAL loaded = LoadResource(nullptr, found);
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data || size == 0)
        return false;
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.assign(first, first + size);
    return true;
}

} // namespace vorn
