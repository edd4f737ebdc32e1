#pragma once
// Names of the keys an accelerator can use, with their Win32 virtual-key codes.

#include <cstddef>
#include <cstdint>

namespace vorn {

struct KeyName {
    uint16_t keyCode;
    const char* name;
};

constexpr size_t kKeyNameCount = 141;
// Searched in this order: the first row with a code names it ("Esc" before "Escape").
extern const KeyName keyNameTable[kKeyNameCount];

} // namespace vorn
