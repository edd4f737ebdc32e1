#pragma once
// Matching a key press against the accelerator table. The physical state of the modifier keys
// comes from a KeyState, so that the rule can be exercised without a keyboard.

#include <cstddef>
#include <cstdint>

#include "config/values.h"

namespace vorn {

// The Win32 virtual-key codes of the modifier keys.
constexpr uint16_t kVkShift = 0x10;
constexpr uint16_t kVkControl = 0x11;
constexpr uint16_t kVkMenu = 0x12;
constexpr uint16_t kVkLShift = 0xA0;
constexpr uint16_t kVkRShift = 0xA1;
constexpr uint16_t kVkLControl = 0xA2;
constexpr uint16_t kVkRControl = 0xA3;
constexpr uint16_t kVkLMenu = 0xA4;
constexpr uint16_t kVkRMenu = 0xA5;

class KeyState {
public:
    virtual bool isDown(uint16_t virtualKey) const = 0;

protected:
    ~KeyState() = default;
};

// The command of the first entry bound to virtualKey whose Shift, Ctrl and Alt fields all match
// the keys' state; 0 when none does. A field of 0 wants its generic key up, 1 the left key down,
// 2 the right key down, 3 either down. Unbound entries (key 0) never match.
uint16_t matchAccelerator(const Accelerator* table, size_t count, uint16_t virtualKey, const KeyState& keys);

} // namespace vorn
