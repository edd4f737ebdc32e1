// vorn-screen: shows what the emulation makes of a program's output, without a window.
// A command runs on a pseudo-terminal through a real session (reader thread, decoder, parser);
// a recording is fed in the reader's batch sizes without one.

#include "options.h"
#include "print.h"

#include "config/options.h"
#include "session/configure.h"
#include "session/endwaiter.h"
#include "session/tty.h"

#include <cstdio>
#include <string>
#include <vector>

namespace vorn {
namespace {

// As a new session is configured from the options: the built-in ones with the tool's values.
void configure(Tty& tty, const ScreenToolOptions& o)
{
    Options options;
    options.saveLines = o.saveLines;
    options.cjkWidth = o.cjkWidth;
    options.geometry.columns = o.columns;
    options.geometry.rows = o.rows;
    configureTty(tty, options);
    // The tool names both encodings outright, where the options tie the input set to the output
    // encoding.
    LockGuard g(tty.lock);
    tty.outputEncoding = o.outputEncoding;
    tty.inputEncodings = o.inputEncodings;
}

// The replies the terminal queued for the shell.
void flushReplies(Tty& tty)
{
    if (tty.writeQueue.empty())
        return;
    std::fwrite(tty.writeQueue.data(), 1, tty.writeQueue.size(), stderr);
    tty.writeQueue.clear();
}

int replay(Tty& tty, const ScreenToolOptions& o)
{
    std::FILE* f = o.replay == "-" ? stdin : std::fopen(o.replay.c_str(), "rb");
    if (!f) {
        std::fprintf(stderr, "vorn-screen: cannot read %s\n", o.replay.c_str());
        return 1;
    }
    // The recording is fed as it is read, in the batches the reader thread parses once 4096
    // bytes are pending, so memory stays the same whatever its length.
    constexpr size_t kBatch = 4096;
    ByteQueue pending;
    LockGuard g(tty.lock);
    size_t n;
    while ((n = std::fread(pending.reserveBack(kBatch), 1, kBatch, f)) > 0) { // read straight into the queue
        pending.commit(n);
        tty.feedBytes(pending);
        flushReplies(tty);
    }
    const bool failed = std::ferror(f) != 0;
    if (f != stdin)
        std::fclose(f);
    if (failed) {
        std::fprintf(stderr, "vorn-screen: cannot read %s\n", o.replay.c_str());
        return 1;
    }
    return 0;
}

int run(Tty& tty, const ScreenToolOptions& o)
{
    std::vector<const char*> argv;
    for (const std::string& a : o.command)
        argv.push_back(a.c_str());
    argv.push_back(nullptr);
    EndWaiter waiter;
    if (!tty.startTty(&waiter, argv.data())) {
        std::fprintf(stderr, "vorn-screen: cannot start %s\n", o.command[0].c_str());
        return 1;
    }
    if (o.typeGiven) {
        LockGuard g(tty.lock);
        tty.putText(o.typed.c_str());
    }
    waiter.wait();
    tty.destroyTty();
    return 0;
}

} // namespace
} // namespace vorn

int main(int argc, char** argv)
{
    using namespace vorn;
    ScreenToolOptions o;
    std::string error;
    if (!parseScreenToolArgs(argc, argv, o, error)) {
        std::fprintf(stderr, "vorn-screen: %s\n", error.c_str());
        return 2;
    }
    Tty tty;
    configure(tty, o);
    int status = o.replay.empty() ? run(tty, o) : replay(tty, o);
    if (status != 0)
        return status;
    PrintOptions p;
    p.scrollback = o.scrollback;
    p.cursor = o.cursor;
    p.attrs = o.attrs;
    p.links = &tty.links;
    LockGuard g(tty.lock);
    printScreen(*tty.currentScreen, p, stdout);
    return 0;
}
