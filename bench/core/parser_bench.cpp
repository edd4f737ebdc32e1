// Decoding plus parsing into the screen, in bytes per second, for the kinds of output a terminal
// sees most; each stream is also fed to libvterm in the same run, for comparison.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

extern "C" {
#include <vterm.h>
}

#include "core/decoding.h"
#include "core/parser.h"
#include "core/terminal.h"

namespace {

using vorn::ByteQueue;
using vorn::Terminal;

constexpr size_t kBatch = 4096; // what one read of the pseudo-terminal brings at most
constexpr size_t kStreamSize = 4 << 20;

std::string printfString(const char* format, int a, int b = 0)
{
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

std::string plainLines()
{
    std::string s;
    for (unsigned n = 0; s.size() < kStreamSize; ++n) {
        for (unsigned i = 0; i < 79; ++i)
            s.push_back(char(0x21 + (n * 7 + i * 13) % 94));
        s += "\r\n";
    }
    return s;
}

std::string colouredText()
{
    static const char* const names[] = {"bin",    "boot",      "etc",       "home",           "lib",     "usr", "var",
                                        "run.sh", "README.md", "build.log", "archive.tar.gz", "core.png"};
    static const char* const colours[] = {"01;34", "01;34", "01;34", "01;32", "01;31", "00", "01;35"};
    std::string s;
    for (unsigned n = 0; s.size() < kStreamSize; ++n) {
        for (unsigned i = 0; i < 6; ++i) {
            unsigned k = n * 6 + i;
            if (k % 3 == 0)
                s += printfString("\033[38;5;%dm", int(k % 256));
            else
                s += std::string("\033[") + colours[k % 7] + "m";
            s += names[k % 12];
            s += "\033[0m  ";
        }
        s += "\r\n";
    }
    return s;
}

std::string fullScreenRedraws()
{
    std::string s;
    for (unsigned n = 0; s.size() < kStreamSize; ++n) {
        s += "\033[?25l\033[H";
        for (int row = 1; row <= 24; ++row) {
            s += printfString("\033[%d;%dH", row, 1);
            s += (row + int(n)) % 5 ? "\033[0m" : "\033[1;33;44m";
            for (unsigned i = 0; i < 72; ++i)
                s.push_back(char('a' + (n + unsigned(row) + i) % 26));
            s += "\033[K";
        }
        s += printfString("\033[%d;%dH\033[?25h", 24, int(n % 80) + 1);
    }
    return s;
}

std::u16string japaneseText()
{
    return u"吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。何でも薄暗いじめじめした所で"
           u"ニャーニャー泣いていた事だけは記憶している。";
}

std::string encodeLines(uint8_t encoding)
{
    std::u16string text = japaneseText();
    ByteQueue line;
    size_t column = 0;
    for (char16_t u : text) {
        vorn::encodeChar(u, encoding, line);
        if (++column == 39) {
            vorn::encodeChar(u'\r', encoding, line);
            vorn::encodeChar(u'\n', encoding, line);
            column = 0;
        }
    }
    vorn::encodeChar(u'\r', encoding, line);
    vorn::encodeChar(u'\n', encoding, line);
    std::string one(reinterpret_cast<const char*>(line.data()), line.size());
    std::string s;
    while (s.size() < kStreamSize)
        s += one;
    return s;
}

const std::string& stream(int kind)
{
    static const std::string streams[] = {plainLines(), colouredText(), fullScreenRedraws(),
                                          encodeLines(vorn::ENC_UTF8), encodeLines(vorn::ENC_SJIS)};
    return streams[kind];
}

const char* const kStreamNames[] = {"ascii_lines", "coloured_ls", "fullscreen_redraw", "japanese_utf8",
                                    "japanese_sjis"};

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

BENCHMARK(vornStream)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(libvtermStream)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

} // namespace
