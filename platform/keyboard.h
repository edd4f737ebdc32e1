#pragma once
// The keyboard layout's translation of a virtual key into a character.

namespace vorn {

// The character that virtual key vk gives with only the Shift and Caps Lock states taken into
// account (Ctrl and Alt play no part). False unless the layout gives exactly one character
// (a dead key, a key with no character, or a two-character result).
// Win32 build: the user's layout through ToAscii. Native build: a US layout.
bool translateKey(unsigned vk, bool shift, bool capsLock, unsigned char& c);

} // namespace vorn
