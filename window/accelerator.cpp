/*
 * Finds the command bound to a key press by walking the accelerator table in order and testing
 * three packed modifier fields against a KeyState. Earlier entries win, so the table's order
 * decides between entries that both match.
 */
#include "window/accelerator.h"

namespace vorn {

namespace {

struct ModifierKeys {
    uint16_t generic, left, right;
};

// In the order of the 2-bit fields: Shift (bits 0-1), Ctrl (2-3), Alt (4-5).
constexpr ModifierKeys kModifierKeys[3] = {
    {kVkShift, kVkLShift, kVkRShift},
    {kVkControl, kVkLControl, kVkRControl},
    {kVkMenu, kVkLMenu, kVkRMenu},
};

// Asking for one side does not forbid the other: field 1 also matches while both keys are held.
bool fieldMatches(unsigned field, const ModifierKeys& k, const KeyState& keys)
{
    switch (field) {
    case 0:
        return !keys.isDown(k.generic);
    case 1:
        return keys.isDown(k.left);
    case 2:
        return keys.isDown(k.right);
    default:
        return keys.isDown(k.generic);
    }
}

} // namespace

KeyboardSnapshot::KeyboardSnapshot(const uint8_t (&state)[kKeys])
{
    for (size_t i = 0; i < kKeys; ++i)
        bytes[i] = state[i];
}

bool KeyboardSnapshot::isDown(uint16_t virtualKey) const
{
    // The bound comes first, as a virtualKey of 256 or more would read past the array.
    return virtualKey < kKeys && (bytes[virtualKey] & 0x80) != 0;
}

uint16_t matchAccelerator(const Accelerator* table, size_t count, uint16_t virtualKey, const KeyState& keys)
{
    if (virtualKey == 0)
        return 0;
    for (size_t i = 0; i < count; ++i) {
        const Accelerator& a = table[i];
        if (a.virtualKey != virtualKey)
            continue;
        bool all = true;
        // With modifiers 0x0C the fields are 0, 3 and 0: either Ctrl down, Shift and Alt up.
        for (unsigned m = 0; m < 3 && all; ++m)
            all = fieldMatches((a.modifiers >> (2 * m)) & 3u, kModifierKeys[m], keys);
        if (all)
            return a.command;
    }
    return 0;
}

} // namespace vorn
