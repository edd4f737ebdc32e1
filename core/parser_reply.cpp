// Replies to the shell's queries. They are plain ASCII, queued like any other character in the
// session's output encoding.

#include <cstdarg>
#include <cstdio>

#include "core/decoding.h"
#include "core/parser.h"

namespace vorn {

void queueReply(Terminal& t, const char* format, ...)
{
    char text[255];
    va_list args;
    va_start(args, format);
    int length = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (length <= 0)
        return;
    size_t count = size_t(length) < sizeof text ? size_t(length) : sizeof text - 1;
    for (size_t i = 0; i < count; ++i)
        encodeChar(char16_t(static_cast<unsigned char>(text[i])), t.outputEncoding, t.writeQueue);
}

} // namespace vorn
