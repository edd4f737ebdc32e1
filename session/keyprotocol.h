#pragma once
// Keys in the forms of the two keyboard protocols a program can ask for: the progressive
// enhancement protocol (ESC [ code ; modifiers u) and xterm's modifyOtherKeys
// (ESC [ 27 ; modifiers ; code ~). Both exist so that a program can tell apart keys whose legacy
// bytes are the same: Escape and the start of a sequence, Alt+letter and ESC letter, Ctrl+I and
// Tab, Ctrl+M and Enter, Ctrl+[ and Escape, Ctrl+Shift+letter and Ctrl+letter.

#include <cstdint>
#include <string>

namespace vorn {

// The bytes key vk with modifiers (the modifier byte of session/tty.h) gives under the progressive
// flags keyFlags and modifyOtherKeys level otherKeys, the progressive protocol taking precedence.
// False when the key goes in its legacy form.
bool protocolKey(unsigned vk, unsigned modifiers, uint8_t keyFlags, uint8_t otherKeys, std::string& out);

} // namespace vorn
