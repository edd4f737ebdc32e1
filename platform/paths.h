#pragma once
// The working directory, and file names in the POSIX layer's and the window system's forms.
// The conversions are the identity where both agree (Linux, Winelib).

#include <string>

namespace vorn {

bool changeDirectory(const std::string& path);
// Empty when it cannot be read.
std::string currentDirectory();

std::string toNativePath(const std::string& posixPath);
std::string toFullNativePath(const std::string& posixPath);
std::string toPosixPath(const std::string& nativePath);

} // namespace vorn
