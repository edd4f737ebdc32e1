#pragma once
// The menu's encoding items. They name the encodings from the user's side: an "Input" item
// chooses the session's outputEncoding (what typing sends), an "Output" item toggles one bit of
// its inputEncodings (how the shell's output is read). Both keep inputEncodings non-empty and
// containing outputEncoding.

#include <cstdint>

namespace vorn {

// The "Input" item of encoding (ENC_SJIS, ENC_EUCJP or ENC_UTF8): outputEncoding becomes it; a
// set that held only the old outputEncoding follows it, any other set gains it.
void applyInputItem(uint8_t encoding, uint8_t& outputEncoding, uint8_t& inputEncodings);

// The "Output" item of bit: toggles it in inputEncodings unless that would empty the set or drop
// outputEncoding from it.
void applyOutputItem(uint8_t bit, uint8_t outputEncoding, uint8_t& inputEncodings);

} // namespace vorn
