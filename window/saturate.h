#pragma once
// The one narrowing of 64-bit pixel and line arithmetic back to the 32 bits that Win32 takes:
// values beyond the range stop at its ends instead of wrapping.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vorn {

constexpr int32_t saturateInt32(int64_t v)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace vorn
