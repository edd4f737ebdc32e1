// The screen's hot path: 80-column ASCII lines written with writeChar and scrolled with index into
// the scrollback, as plain shell output does. Reported in cells per second; the scrollback's heap
// footprint is reported in bytes per Line and per cell.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>

#include "core/screen.h"

namespace vorn {
namespace {

constexpr uint32_t kColumns = 80;
constexpr uint32_t kRows = 24;

void writeLine(Screen& s, uint32_t seed)
{
    for (uint32_t x = 0; x < kColumns; ++x)
        s.writeChar(static_cast<uint16_t>(0x21 + (seed + x) % 94), 0);
    s.setCol(0);
    s.index();
}

std::unique_ptr<Screen> makeScreen(uint32_t saveLines)
{
    auto s = std::make_unique<Screen>();
    s->saveLines = saveLines;
    s->applySaveLines();
    s->resize(kColumns, kRows);
    s->setRow(kRows - 1);
    return s;
}

// Steady state: the scrollback is full, so every line feed recycles the oldest Line.
void BM_WriteAndScrollFull(benchmark::State& state)
{
    const auto saveLines = static_cast<uint32_t>(state.range(0));
    auto s = makeScreen(saveLines);
    for (uint32_t i = 0; i < saveLines + kRows; ++i)
        writeLine(*s, i);
    uint32_t seed = 0;
    for (auto _ : state)
        writeLine(*s, ++seed);
    benchmark::DoNotOptimize(s->curLine);
    state.SetItemsProcessed(int64_t(state.iterations()) * kColumns);
    state.counters["cells/s"] = benchmark::Counter(double(state.iterations()) * kColumns, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WriteAndScrollFull)->Arg(1000)->Arg(100000);

// Filling an empty 100000-line scrollback: every line feed adds a Line. Also measures the heap
// the full scrollback holds.
void BM_FillScrollback(benchmark::State& state)
{
    const auto saveLines = static_cast<uint32_t>(state.range(0));
    double bytes = 0;
    for (auto _ : state) {
        size_t before = mallinfo2().uordblks;
        auto s = makeScreen(saveLines);
        for (uint32_t i = 0; i < saveLines; ++i)
            writeLine(*s, i);
        state.PauseTiming();
        bytes = double(mallinfo2().uordblks - before);
        s.reset();
        state.ResumeTiming();
    }
    const double lines = double(saveLines) + kRows;
    state.SetItemsProcessed(int64_t(state.iterations()) * saveLines * kColumns);
    state.counters["cells/s"] =
        benchmark::Counter(double(state.iterations()) * saveLines * kColumns, benchmark::Counter::kIsRate);
    state.counters["bytes/line"] = bytes / lines;
    state.counters["bytes/cell"] = bytes / (lines * kColumns);
}
BENCHMARK(BM_FillScrollback)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vorn
