/*
 * Cuts the title at a NUL if it has one and, from two sessions up, widens an ASCII counter byte by
 * byte to put before it.
 */
#include "app/title.h"

#include <cstdio>

namespace vorn {

std::u16string captionText(size_t position, size_t count, const std::u16string& title)
{
    const std::u16string name = title.substr(0, title.find(u'\0'));
    if (count < 2)
        return name;
    char prefix[48];
    const int n =
        std::snprintf(prefix, sizeof prefix, "[%u/%u] ", static_cast<unsigned>(position), static_cast<unsigned>(count));
    std::u16string text;
    // snprintf returns the untruncated length, or a negative on error, so both bounds are needed.
    for (int i = 0; i < n && i < static_cast<int>(sizeof prefix); ++i)
        text.push_back(static_cast<char16_t>(static_cast<unsigned char>(prefix[i])));
    return text + name;
}

} // namespace vorn
