#pragma once
// A window's caption: the session's title, prefixed by "[position/count] " while two or more
// sessions exist.

#include <cstddef>
#include <string>

namespace vorn {

// position counts from 1. The title is taken up to its first NUL.
std::u16string captionText(size_t position, size_t count, const std::u16string& title);

} // namespace vorn
