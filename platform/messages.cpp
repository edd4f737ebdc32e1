#include "platform/messages.h"

#include <fcntl.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace vorn {

namespace {

std::mutex keptLock;
std::string kept;

} // namespace

// Open for writing: a process started without standard error may find descriptor 2 reused by
// its runtime for something else (under Wine, the current directory, read only).
bool standardErrorOpen()
{
    const int flags = fcntl(2, F_GETFL);
    return flags != -1 && (flags & O_ACCMODE) != O_RDONLY;
}

void reportMessage(const char* format, ...)
{
    char text[1024];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (n < 0)
        return;
    if (standardErrorOpen()) {
        std::fputs(text, stderr);
        return;
    }
    std::lock_guard<std::mutex> guard(keptLock);
    // A bound keeps a flood of messages from growing without end.
    if (kept.size() < 16384)
        kept += text;
}

std::string takeKeptMessages()
{
    std::lock_guard<std::mutex> guard(keptLock);
    std::string out;
    out.swap(kept);
    return out;
}

} // namespace vorn
