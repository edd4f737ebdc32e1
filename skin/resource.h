#pragma once
// The built-in skin resources, reached without a window system header. The Win32 program reads
// them from its own resources; the native build reads the same files from the source tree.
#include <cstdint>
#include <vector>

namespace vorn {

// Resource ids, as in resources/resource.h.
enum class BuiltinResource : int { SkinImage = 102, SkinText = 103 };

// Copies the bytes of a built-in resource into bytes; false (bytes empty) when it is missing.
bool readBuiltinResource(BuiltinResource which, std::vector<std::uint8_t>& bytes);

} // namespace vorn
