#pragma once
// Matching a key press against the accelerator table. The state of the modifier keys comes from
// a KeyState, so that the rule can be exercised without a keyboard.

#include <cstddef>
#include <cstdint>

#include "config/values.h"
#include "platform/virtualkeys.h"

namespace vorn {

class KeyState {
public:
    virtual bool isDown(uint16_t virtualKey) const = 0;

protected:
    ~KeyState() = default;
};

// The keys as they stood when the message being handled was queued: the 256 bytes of
// GetKeyboardState, high bit set for a key that is down. A chord pressed and released while the
// window was busy is seen as it was pressed, and a key never pressed is never seen down, whatever
// the keyboard does by the time the message is handled.
class KeyboardSnapshot : public KeyState {
public:
    static constexpr size_t kKeys = 256;
    // All keys up.
    KeyboardSnapshot() = default;
    explicit KeyboardSnapshot(const uint8_t (&state)[kKeys]);
    bool isDown(uint16_t virtualKey) const override;
    uint8_t bytes[kKeys] = {};
};

// The command of the first entry bound to virtualKey whose Shift, Ctrl and Alt fields all match
// the keys' state; 0 when none does. A field of 0 wants its generic key up, 1 the left key down,
// 2 the right key down, 3 either down. Unbound entries (key 0) never match.
uint16_t matchAccelerator(const Accelerator* table, size_t count, uint16_t virtualKey, const KeyState& keys);

} // namespace vorn
