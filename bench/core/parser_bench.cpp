// Decoding plus parsing into the screen, in bytes per second, for the kinds of output a terminal
// sees most; each stream is also fed to libvterm in the same run, for comparison.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <memory>
#include <cstdio>
#include <string>
#include <vector>

extern "C" {
#include <vterm.h>
}

#include "core/decoding.h"
#include "core/parser.h"
#include "core/terminal.h"

#include "streams.h"

namespace {

using vorn::ByteQueue;
using vorn::Terminal;
using vorn::bench::benchStream;
using vorn::bench::kStreamCount;
using vorn::bench::kStreamNames;

constexpr size_t kBatch = 4096; // what one read of the pseudo-terminal brings at most
constexpr size_t kStreamSize = 4 << 20;

const std::string& stream(int kind)
{
    static const std::vector<std::string> streams = [] {
        std::vector<std::string> all;
        for (int k = 0; k < kStreamCount; ++k)
            all.push_back(benchStream(k, kStreamSize));
        return all;
    }();
    return streams[size_t(kind)];
}

// vorn as the reader thread runs it, batch by batch: detection, decoding, parsing.
class VornReplay {
public:
    VornReplay()
    {
        t_.primaryScreen.saveLines = 1000;
        t_.resizeScreens(80, 24);
    }
    void feed(const std::string& s)
    {
        for (size_t at = 0; at < s.size(); at += kBatch) {
            raw_.append(reinterpret_cast<const unsigned char*>(s.data() + at), std::min(kBatch, s.size() - at));
            t_.feedBytes(raw_);
            t_.writeQueue.clear();
        }
        benchmark::DoNotOptimize(t_.currentScreen->curX);
    }

private:
    Terminal t_;
    ByteQueue raw_;
};

// libvterm's screen of the same size, fed in the same batches.
class LibvtermReplay {
public:
    LibvtermReplay() : vt_(vterm_new(24, 80))
    {
        vterm_set_utf8(vt_, 1);
        screen_ = vterm_obtain_screen(vt_);
        vterm_screen_reset(screen_, 1);
    }
    ~LibvtermReplay() { vterm_free(vt_); }
    LibvtermReplay(const LibvtermReplay&) = delete;
    LibvtermReplay& operator=(const LibvtermReplay&) = delete;
    void feed(const std::string& s)
    {
        for (size_t at = 0; at < s.size(); at += kBatch)
            vterm_input_write(vt_, s.data() + at, std::min(kBatch, s.size() - at));
        vterm_screen_flush_damage(screen_);
    }

private:
    VTerm* vt_;
    VTermScreen* screen_;
};

template <typename Replay>
void replayStream(benchmark::State& state)
{
    const std::string& s = stream(int(state.range(0)));
    Replay replay;
    for (auto _ : state)
        replay.feed(s);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(s.size()));
    state.SetLabel(kStreamNames[state.range(0)]);
}

void vornStream(benchmark::State& state) { replayStream<VornReplay>(state); }
void libvtermStream(benchmark::State& state) { replayStream<LibvtermReplay>(state); }

// The two in turn on the same stream, pass by pass, so that both see the machine at the same
// speed: the counter libvtermPerVorn is libvterm's time over vorn's, summed over the passes.
void vornAgainstLibvterm(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const std::string& s = stream(int(state.range(0)));
    VornReplay vornReplay;
    LibvtermReplay libvtermReplay;
    Clock::duration vorn{}, libvterm{};
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        vornReplay.feed(s);
        Clock::time_point middle = Clock::now();
        libvtermReplay.feed(s);
        Clock::time_point end = Clock::now();
        vorn += middle - start;
        libvterm += end - middle;
    }
    state.counters["libvtermPerVorn"] = double(libvterm.count()) / double(vorn.count());
    state.SetLabel(kStreamNames[state.range(0)]);
}

// The heap a full scrollback of each stream holds, per scrollback cell (80 columns a Line),
// everything counted: the Lines, their cells, the screens' style tables and the queues.
void scrollbackFootprint(benchmark::State& state)
{
    const std::string& s = stream(int(state.range(0)));
    constexpr uint32_t kSaveLines = 20000;
    double bytes = 0, cells = 0;
    for (auto _ : state) {
        size_t before = mallinfo2().uordblks;
        auto t = std::make_unique<Terminal>();
        t->primaryScreen.saveLines = kSaveLines;
        t->resizeScreens(80, 24);
        ByteQueue raw;
        for (size_t at = 0; at < s.size(); at += kBatch) {
            raw.append(reinterpret_cast<const unsigned char*>(s.data() + at), std::min(kBatch, s.size() - at));
            t->feedBytes(raw);
            t->writeQueue.clear();
        }
        state.PauseTiming();
        bytes = double(mallinfo2().uordblks - before);
        cells = double(t->primaryScreen.nbLines()) * 80;
        t.reset();
        state.ResumeTiming();
    }
    state.counters["bytes/cell"] = bytes / cells;
    state.counters["lines"] = cells / 80;
    state.SetLabel(kStreamNames[state.range(0)]);
}

BENCHMARK(scrollbackFootprint)->DenseRange(0, kStreamCount - 1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(vornStream)->DenseRange(0, kStreamCount - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(libvtermStream)->DenseRange(0, kStreamCount - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(vornAgainstLibvterm)->DenseRange(0, kStreamCount - 1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
