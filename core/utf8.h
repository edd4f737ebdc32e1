#pragma once
// The UTF-8 form of one code point: one to four bytes. A surrogate, which has no UTF-8 form of
// its own, is encoded by its value like any other; callers that must produce valid UTF-8 replace
// it first.

#include <cstddef>
#include <cstdint>
#include <string>

namespace vorn {

// Writes the bytes of u (at most U+10FFFF) to out (room for four) and returns how many.
size_t encodeUtf8(uint32_t u, unsigned char* out);

// Appends the bytes of u to text.
void appendUtf8(std::string& text, uint32_t u);

} // namespace vorn
