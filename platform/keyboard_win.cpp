#include "platform/keyboard.h"

#include <windows.h>

namespace vorn {

bool translateKey(unsigned vk, bool shift, bool capsLock, unsigned char& c)
{
    BYTE state[256] = {};
    if (shift)
        state[VK_SHIFT] = 0xFF;
    if (capsLock)
        state[VK_CAPITAL] = 0xFF;
    WORD out[2] = {};
    if (ToAscii(vk, 0, state, out, 0) != 1)
        return false;
    c = static_cast<unsigned char>(out[0] & 0xFF);
    return true;
}

} // namespace vorn
