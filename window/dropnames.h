#pragma once
// The text typed for the files dropped on a window: one word per file, the name as it comes or in
// its POSIX form, single-quoted unless it consists only of characters that no POSIX shell treats
// specially, and followed by one space. Nothing here touches the window system.

#include <cstddef>
#include <functional>
#include <string>

namespace vorn {

// Names longer than this (in UTF-16 units), before or after conversion, are skipped.
constexpr size_t kDropNameLimit = 260;

// Letters and digits of ASCII, "/ . _ - + , : @ %", and every unit from U+00A0 on.
bool isPlainNameUnit(char16_t unit);

// The name as one shell word followed by a space: unchanged when every unit is plain, otherwise
// between single quotes, each embedded single quote written as '\''.
std::u16string quoteForShell(const std::u16string& name);

// The window system's name of a file to the POSIX layer's; false when it has none.
using PosixNameConverter = std::function<bool(const std::u16string& systemName, std::u16string& posixName)>;

// Whether a drop types POSIX paths: the right button held during the drag (swap) exchanges the
// form chosen by the swapDropPath option.
inline bool dropWantsPosixPath(bool swap, bool swapOption) { return swap != swapOption; }

// The text typed for one dropped file; empty when the file is skipped (an empty name, one longer
// than kDropNameLimit, or one whose POSIX form cannot be had or is longer than the limit).
std::u16string dropFileText(const std::u16string& name, bool posix, const PosixNameConverter& convert);

} // namespace vorn
