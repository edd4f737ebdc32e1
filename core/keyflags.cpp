/*
 * Keeps the flags in force apart from the saved ones, which push fills and pop restores.
 */
#include "core/keyflags.h"

#include <algorithm>

namespace vorn {

void KeyFlagStack::push(uint32_t requested)
{
    // A 17th push in a row drops below[0].
    if (depth == kDepth) {
        std::copy(below + 1, below + kDepth, below);
        --depth;
    }
    below[depth++] = flags;
    flags = uint8_t(requested & kKeyFlagsImplemented);
}

void KeyFlagStack::pop(uint32_t count)
{
    if (count >= depth) {
        clear();
        return;
    }
    // Depth 3, count 2: below[1], in force before push 2, returns.
    depth = uint8_t(depth - count);
    flags = below[depth];
}

void KeyFlagStack::set(uint32_t requested, uint32_t mode)
{
    const uint8_t f = uint8_t(requested & kKeyFlagsImplemented);
    // Any other mode leaves the flags alone.
    if (mode == 1)
        flags = f;
    else if (mode == 2)
        flags |= f;
    else if (mode == 3)
        flags &= uint8_t(~f);
}

} // namespace vorn
