// Decoding plus parsing into the screen, in bytes per second, for the kinds of output a terminal
// sees most; each stream is also fed to libvterm in the same run, for comparison.

#include <benchmark/benchmark.h>

#include <chrono>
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
using vorn::bench::kStreamNames;

constexpr size_t kBatch = 4096; // what one read of the pseudo-terminal brings at most
constexpr size_t kStreamSize = 4 << 20;

const std::string& stream(int kind)
{
    static const std::string streams[] = {benchStream(0, kStreamSize), benchStream(1, kStreamSize),
                                          benchStream(2, kStreamSize), benchStream(3, kStreamSize),
                                          benchStream(4, kStreamSize)};
    return streams[kind];
}

// The reader thread's work for one batch: detection, decoding, parsing.
void feedBatch(Terminal& t, ByteQueue& raw, const char* bytes, size_t n)
{
    raw.append(reinterpret_cast<const unsigned char*>(bytes), n);
    t.feedBytes(raw);
    t.writeQueue.clear();
}

void vornStream(benchmark::State& state)
{
    const std::string& s = stream(int(state.range(0)));
    Terminal t;
    t.primaryScreen.saveLines = 1000;
    t.resizeScreens(80, 24);
    ByteQueue raw;
    for (auto _ : state) {
        for (size_t at = 0; at < s.size(); at += kBatch)
            feedBatch(t, raw, s.data() + at, std::min(kBatch, s.size() - at));
        benchmark::DoNotOptimize(t.currentScreen->curX);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(s.size()));
    state.SetLabel(kStreamNames[state.range(0)]);
}

void libvtermStream(benchmark::State& state)
{
    const std::string& s = stream(int(state.range(0)));
    VTerm* vt = vterm_new(24, 80);
    vterm_set_utf8(vt, 1);
    VTermScreen* screen = vterm_obtain_screen(vt);
    vterm_screen_reset(screen, 1);
    for (auto _ : state) {
        for (size_t at = 0; at < s.size(); at += kBatch)
            vterm_input_write(vt, s.data() + at, std::min(kBatch, s.size() - at));
        vterm_screen_flush_damage(screen);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(s.size()));
    state.SetLabel(kStreamNames[state.range(0)]);
    vterm_free(vt);
}

// The two in turn on the same stream, pass by pass, so that both see the machine at the same
// speed: the counter libvtermPerVorn is libvterm's time over vorn's, summed over the passes.
void vornAgainstLibvterm(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const std::string& s = stream(int(state.range(0)));
    Terminal t;
    t.primaryScreen.saveLines = 1000;
    t.resizeScreens(80, 24);
    ByteQueue raw;
    VTerm* vt = vterm_new(24, 80);
    vterm_set_utf8(vt, 1);
    VTermScreen* screen = vterm_obtain_screen(vt);
    vterm_screen_reset(screen, 1);
    Clock::duration vorn{}, libvterm{};
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        for (size_t at = 0; at < s.size(); at += kBatch)
            feedBatch(t, raw, s.data() + at, std::min(kBatch, s.size() - at));
        benchmark::DoNotOptimize(t.currentScreen->curX);
        Clock::time_point middle = Clock::now();
        for (size_t at = 0; at < s.size(); at += kBatch)
            vterm_input_write(vt, s.data() + at, std::min(kBatch, s.size() - at));
        vterm_screen_flush_damage(screen);
        Clock::time_point end = Clock::now();
        vorn += middle - start;
        libvterm += end - middle;
    }
    state.counters["libvtermPerVorn"] = double(libvterm.count()) / double(vorn.count());
    state.SetLabel(kStreamNames[state.range(0)]);
    vterm_free(vt);
}

BENCHMARK(vornStream)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(libvtermStream)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(vornAgainstLibvterm)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
