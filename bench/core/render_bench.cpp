// The run builder over full screens of typical content: what one paint costs before the GDI.
#include <benchmark/benchmark.h>

#include "core/colours.h"
#include "core/render.h"
#include "core/screen.h"

namespace {

using namespace vorn;

// Stands in for the painter: it only adds up, so the time measured is that of building the runs.
// The totals grow over all iterations.
class CountingSink final : public RunSink {
public:
    void drawRun(const Run& run) override
    {
        ++runs;
        glyphs += run.count;
    }
    uint64_t runs = 0;
    uint64_t glyphs = 0;
};

// Rows of a directory listing: words with single spaces, a coloured name, every fourth row a
// double-width word.
void fill(Screen& screen, uint32_t w, uint32_t h)
{
    screen.resize(w, h);
    for (uint32_t y = 0; y < h; ++y) {
        Line* line = screen.pageLine(y);
        for (uint32_t x = 0; x < w; ++x) {
            Cell& c = line->cells[x];
            c = kBlankCell;
            // Leaves columns 8, 17, 26 and so on blank as word gaps.
            if (x % 9 != 8)
                c.ch = static_cast<uint16_t>('a' + (x + y) % 26);
            if (x >= 30 && x < 40) {
                c.attr = ATTR_FG | ATTR_BOLD;
                c.fg = 4;
            }
        }
        // Overwrites columns 50 to 59 with five pairs, left half then right half; x + 1 < w keeps
        // a pair from being cut by the row's end.
        if (y % 4 == 0)
            for (uint32_t x = 50; x + 1 < w && x < 60; x += 2) {
                line->cells[x] = Cell{0x3042, ATTR_WIDE, 0, 0};
                line->cells[x + 1] = Cell{0x3042, ATTR_WIDE_RIGHT, 0, 0};
            }
    }
}

void BM_BuildRuns(benchmark::State& state)
{
    const uint32_t w = static_cast<uint32_t>(state.range(0));
    const uint32_t h = static_cast<uint32_t>(state.range(1));
    Screen screen;
    fill(screen, w, h);
    ColourSet colours;
    buildPalette(colours);
    CountingSink sink;
    for (auto _ : state) {
        // The screen never changes between passes, so each one builds the same frame.
        buildRuns(screen, RunGeometry{7, 14, 0}, colours, RENDER_CURSOR_VISIBLE, sink);
        benchmark::DoNotOptimize(sink.glyphs);
    }
    // The cast comes first so that the whole product is computed in 64 bits; an 80x24 frame counts
    // as 1920 items.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * w * h);
    state.counters["runsPerFrame"] = static_cast<double>(sink.runs) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BuildRuns)->Args({80, 24})->Args({200, 60});

} // namespace
