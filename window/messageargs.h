#pragma once
// The parts of a message's wParam and lParam that the window procedure takes apart.

#include <cstdint>

namespace vorn {

// The low or high 16-bit word, sign-extended: mouse positions are negative while the mouse is
// captured and outside the window.
inline int32_t signedLowWord(uintptr_t value) { return static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFF)); }
inline int32_t signedHighWord(uintptr_t value)
{
    return static_cast<int16_t>(static_cast<uint16_t>((value >> 16) & 0xFFFF));
}

// Whole wheel notches of a WM_MOUSEWHEEL wParam (120 units each), truncated toward zero.
inline int32_t wheelNotches(uintptr_t wParam) { return signedHighWord(wParam) / 120; }

} // namespace vorn
