// Replies to the shell's queries. They are plain ASCII, queued like any other character in the
// session's output encoding, but unlike typed bytes they may be dropped: while kReplyBacklog
// bytes of earlier replies still wait to be written, a new one is not queued. A program that asks
// and reads its answer always gets it; output that happens to hold thousands of queries (a binary
// file on the screen) costs the shell only a few hundred bytes of input.

#include <cstdarg>

#include "core/decoding.h"
#include "core/parser.h"

namespace vorn {

void queueReply(Terminal& t, const char* format, ...)
{
    if (t.writeQueue.replyBytes() >= kReplyBacklog)
        return;
    size_t begin = t.writeQueue.size();
    va_list args;
    va_start(args, format);
    encodeFormatted(t.writeQueue, t.outputEncoding, format, args);
    va_end(args);
    t.writeQueue.markReply(begin);
}

void queueReplyText(Terminal& t, const char16_t* text, size_t length)
{
    if (t.writeQueue.replyBytes() >= kReplyBacklog || length == 0)
        return;
    size_t begin = t.writeQueue.size();
    for (size_t i = 0; i < length; ++i)
        encodeChar(text[i], t.outputEncoding, t.writeQueue);
    t.writeQueue.markReply(begin);
}

} // namespace vorn
