#pragma once
// Text from a file made fit for a message on the user's terminal.

#include <cstddef>
#include <string>
#include <string_view>

namespace vorn {

// The text with every byte that is a control character or not part of valid UTF-8 written as
// \xNN (two upper-case hexadecimal digits); printable ASCII and valid UTF-8 characters stay as
// they are. A result of more than limit characters is cut to limit - 3 characters and "...".
std::string printableText(std::string_view text, size_t limit = 80);

} // namespace vorn
