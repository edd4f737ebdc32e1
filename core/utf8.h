#pragma once
// The UTF-8 form of one UTF-16 code unit: one to three bytes. A surrogate, which has no UTF-8
// form of its own, is encoded by its value like any other unit; callers that must produce valid
// UTF-8 replace it first.

#include <cstddef>
#include <string>

namespace vorn {

// Writes the bytes of u to out (room for three) and returns how many.
size_t encodeUtf8(char16_t u, unsigned char* out);

// Appends the bytes of u to text.
void appendUtf8(std::string& text, char16_t u);

} // namespace vorn
