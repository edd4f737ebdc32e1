#pragma once

#include <string>

namespace vorn {

// The user's documents folder (Win32 build); empty when there is none, always so natively.
std::string documentsFolder();

} // namespace vorn
