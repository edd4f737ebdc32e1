// Searching the scrollback: 100,000 rows of 80 columns of shell-like text, searched from the
// bottom to the top for a word that is not there but whose first letters stand on every row, and
// for one on the oldest row, case-insensitively and with case; and, for comparison in the same run,
// one pass over the same cells that only sums them. Japanese rows, where every cell takes the
// general path, are searched too.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/screen.h"
#include "core/screen_search.h"

namespace vorn {
namespace {

constexpr uint32_t kColumns = 80;
constexpr uint32_t kRows = 24;
constexpr uint32_t kLines = 100000;

const Screen& filledScreen()
{
    static const std::unique_ptr<Screen> screen = [] {
        auto s = std::make_unique<Screen>();
        s->saveLines = kLines;
        s->applySaveLines();
        s->resize(kColumns, kRows);
        s->setRow(kRows - 1);
        const std::string words[] = {"drwxr-xr-x", "total", "Makefile", "src/", "README.md", "2026-12-25", "ls", "-la"};
        for (uint32_t i = 0; i < kLines + kRows; ++i) {
            std::string row = i == 0 ? "Makefile.bak " : "";
            for (uint32_t w = i; row.size() < 70; ++w)
                row += words[w % 8] + " ";
            for (char c : row)
                s->writeChar(uint16_t(c), 0);
            s->setCol(0);
            s->index();
        }
        return s;
    }();
    return *screen;
}

// The same number of rows of Japanese text, two cells a character: no cell is plain ASCII.
const Screen& japaneseScreen()
{
    static const std::unique_ptr<Screen> screen = [] {
        auto s = std::make_unique<Screen>();
        s->saveLines = kLines;
        s->applySaveLines();
        s->resize(kColumns, kRows);
        s->setRow(kRows - 1);
        const std::u16string text = u"日本語の文章を端末で表示して検索する試験です。全角ＡＢＣも少し含みます。";
        for (uint32_t i = 0; i < kLines + kRows; ++i) {
            for (size_t k = 0; k < 38; ++k)
                s->writePrintable(text[(i + k) % text.size()], false);
            s->setCol(0);
            s->index();
        }
        return s;
    }();
    return *screen;
}

void BM_SearchJapanese(benchmark::State& state)
{
    const Screen& s = japaneseScreen();
    const SearchRequest request{u"検索しない", false, true};
    TextRange m;
    for (auto _ : state)
        benchmark::DoNotOptimize(findText(s, request, s.nbLines(), 0, m));
    state.counters["lines"] = double(s.nbLines());
    state.SetLabel("no match");
}
BENCHMARK(BM_SearchJapanese)->Unit(benchmark::kMillisecond);

void BM_SearchScrollback(benchmark::State& state)
{
    const Screen& s = filledScreen();
    const bool present = state.range(0) != 0;
    const bool matchCase = state.range(1) != 0;
    const SearchRequest request{present ? u"makefile.BAK" : u"makefile.old", matchCase, true};
    TextRange m;
    for (auto _ : state)
        benchmark::DoNotOptimize(findText(s, request, s.nbLines(), 0, m));
    state.counters["lines"] = double(s.nbLines());
    state.SetLabel(present ? "match on the oldest row" : "no match");
}
BENCHMARK(BM_SearchScrollback)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Unit(benchmark::kMillisecond);

// The floor: one read of every cell.
void BM_ReadScrollback(benchmark::State& state)
{
    const Screen& s = filledScreen();
    for (auto _ : state) {
        uint32_t sum = 0;
        for (const Line* line = s.lines.last; line; line = line->prev)
            for (const Cell& cell : line->cells)
                sum += cell.ch;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadScrollback)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vorn
