// Shell output through the whole session path: `cat FILE` on a pseudo-terminal, the reader thread,
// the decoder, the parser and the screen, as vorn-screen runs it. Reported in bytes per second of
// the file.

#include "core/decoding.h"
#include "platform/process.h"
#include "platform/pty.h"
#include "platform/wait.h"
#include "session/endwaiter.h"
#include "session/tty.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace vorn {
namespace {

constexpr size_t kFileSize = 50u << 20;

// A temporary file of about 50 MB made of copies of line, removed when the benchmark ends.
class TextFile {
public:
    explicit TextFile(const std::string& line)
    {
        char name[] = "/tmp/vorn-bench-XXXXXX";
        int fd = mkstemp(name);
        path_ = name;
        std::string block;
        while (block.size() < (1u << 20))
            block += line;
        size_ = 0;
        while (size_ < kFileSize) {
            ssize_t n = write(fd, block.data(), block.size());
            if (n <= 0)
                break;
            size_ += static_cast<size_t>(n);
        }
        close(fd);
    }
    ~TextFile() { unlink(path_.c_str()); }
    const std::string& path() const { return path_; }
    size_t size() const { return size_; }

private:
    std::string path_;
    size_t size_;
};

void catThroughSession(benchmark::State& state, const std::string& line, uint8_t encodings)
{
    ignoreChildExit();
    TextFile file(line);
    for (auto _ : state) {
        Tty tty;
        {
            LockGuard g(tty.lock);
            tty.primaryScreen.saveLines = 1000;
            tty.primaryScreen.applySaveLines();
            tty.inputEncodings = encodings;
            tty.useBell = false;
            tty.resizeScreens(80, 24);
        }
        EndWaiter waiter;
        const char* argv[] = {"cat", file.path().c_str(), nullptr};
        if (!tty.startTty(&waiter, argv)) {
            state.SkipWithError("cannot start cat");
            return;
        }
        waiter.wait();
        tty.destroyTty();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}

// The ceiling the pseudo-terminal itself sets: the same file read in chunks of the reader's size
// by a loop that does nothing else.
void ptyOnly(benchmark::State& state, const std::string& line)
{
    ignoreChildExit();
    TextFile file(line);
    size_t chunk = static_cast<size_t>(state.range(0));
    for (auto _ : state) {
        const char* argv[] = {"cat", file.path().c_str(), nullptr};
        PtyChild child;
        if (!spawnOnPty(argv, child)) {
            state.SkipWithError("cannot start cat");
            return;
        }
        unsigned char buf[65536];
        for (;;) {
            WaitItem item;
            item.fd = child.masterFd;
            waitForAny(&item, 1, 10);
            size_t got = 0;
            PtyRead r;
            while ((r = readPty(child.masterFd, buf, chunk, got)) == PtyRead::Data) {
            }
            if (r == PtyRead::Closed)
                break;
        }
        closeDescriptor(child.masterFd);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}

const char kAscii[] = "The quick brown fox jumps over the lazy dog; 0123456789 ABCDEFGHIJKLMNOPQRSTUVW\n";
const char kJapanese[] = "日本語の文章を端末に表示する速さを測ります。かなカナ漢字、全角ＡＢＣ。\n";

void BM_CatAscii(benchmark::State& state) { catThroughSession(state, kAscii, 7); }
void BM_CatJapaneseUtf8(benchmark::State& state) { catThroughSession(state, kJapanese, 7); }
void BM_CatJapaneseUtf8Only(benchmark::State& state) { catThroughSession(state, kJapanese, ENC_UTF8); }

void BM_PtyOnlyAscii(benchmark::State& state) { ptyOnly(state, kAscii); }

BENCHMARK(BM_PtyOnlyAscii)->Arg(256)->Arg(4096)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_CatAscii)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_CatJapaneseUtf8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_CatJapaneseUtf8Only)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
} // namespace vorn
