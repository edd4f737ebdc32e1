/*
 * Checks at compile time that the kVk constants equal the Win32 key codes, then translates a key
 * by handing ToAscii a keyboard state made up for the call. Because the codes agree, vk is passed
 * on without conversion. The state holds Shift and Caps Lock alone, so keys that are really held
 * down do not change the result.
 */
#include "platform/keyboard.h"

#include <windows.h>

#include "platform/virtualkeys.h"

namespace vorn {

static_assert(kVkBack == VK_BACK && kVkTab == VK_TAB && kVkReturn == VK_RETURN && kVkEscape == VK_ESCAPE
                  && kVkSpace == VK_SPACE,
              "virtual keys");
static_assert(kVkShift == VK_SHIFT && kVkControl == VK_CONTROL && kVkMenu == VK_MENU && kVkLShift == VK_LSHIFT
                  && kVkRShift == VK_RSHIFT && kVkLControl == VK_LCONTROL && kVkRControl == VK_RCONTROL
                  && kVkLMenu == VK_LMENU && kVkRMenu == VK_RMENU,
              "modifier keys");
static_assert(kVkPrior == VK_PRIOR && kVkNext == VK_NEXT && kVkEnd == VK_END && kVkHome == VK_HOME && kVkLeft == VK_LEFT
                  && kVkUp == VK_UP && kVkRight == VK_RIGHT && kVkDown == VK_DOWN && kVkInsert == VK_INSERT
                  && kVkDelete == VK_DELETE,
              "editing and cursor keys");
static_assert(kVkNumpad0 == VK_NUMPAD0 && kVkNumpad9 == VK_NUMPAD9 && kVkMultiply == VK_MULTIPLY && kVkAdd == VK_ADD
                  && kVkSubtract == VK_SUBTRACT && kVkDecimal == VK_DECIMAL && kVkDivide == VK_DIVIDE,
              "keypad keys");
static_assert(kVkF1 == VK_F1 && kVkF10 == VK_F10 && kVkF24 == VK_F24, "function keys");
static_assert(kVkOem1 == VK_OEM_1 && kVkOemPlus == VK_OEM_PLUS && kVkOemComma == VK_OEM_COMMA
                  && kVkOemMinus == VK_OEM_MINUS && kVkOemPeriod == VK_OEM_PERIOD && kVkOem2 == VK_OEM_2
                  && kVkOem3 == VK_OEM_3 && kVkOem4 == VK_OEM_4 && kVkOem5 == VK_OEM_5 && kVkOem6 == VK_OEM_6
                  && kVkOem7 == VK_OEM_7 && kVkOem102 == VK_OEM_102,
              "punctuation keys");

bool translateKey(unsigned vk, bool shift, bool capsLock, unsigned char& c)
{
    BYTE state[256] = {};
    // ToAscii reads the high bit of a key's byte as held down and the low bit as toggled on. 0xFF
    // sets both, which covers Shift (held) as well as Caps Lock (toggled).
    if (shift)
        state[VK_SHIFT] = 0xFF;
    if (capsLock)
        state[VK_CAPITAL] = 0xFF;
    // Two entries, because ToAscii can write two characters, such as an accent that did not
    // combine with the letter after it.
    WORD out[2] = {};
    // A dead key gives a negative result, a key without a character 0, and a pair 2; c is then
    // left untouched.
    if (ToAscii(vk, 0, state, out, 0) != 1)
        return false;
    c = static_cast<unsigned char>(out[0] & 0xFF);
    return true;
}

} // namespace vorn
