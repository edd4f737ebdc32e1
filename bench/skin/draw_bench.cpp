// drawPart runs for every frame piece on each redraw and over the whole terminal area on each
// screen update; decoding and loading run once at start-up.
#include <benchmark/benchmark.h>

#include <vector>

#include "skin/resource.h"
#include "skin/skin.h"

namespace {

const vorn::Skin& builtinSkin()
{
    static vorn::Skin* skin = [] {
        auto* s = new vorn::Skin;
        vorn::loadSkin(*s, nullptr);
        return s;
    }();
    return *skin;
}

// The terminal area of an 80 x 24 window of 8 x 16 cells, and of a large 1920 x 1080 one.
void drawBackground(benchmark::State& state, bool behind)
{
    const std::uint32_t w = static_cast<std::uint32_t>(state.range(0));
    const std::uint32_t h = static_cast<std::uint32_t>(state.range(1));
    std::vector<std::uint8_t> pixels(std::size_t(w) * h * 4, 0);
    // Behind mode: every fourth pixel drawn by GDI (alpha 0), the rest an opaque fill.
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        pixels[i + 3] = (i / 4) % 4 ? 255 : 0;
    vorn::FrameBuffer fb{pixels.data(), w, h};
    const vorn::SkinPart& part = builtinSkin()[vorn::PartId::Background];
    for (auto _ : state) {
        vorn::DrawRect rect{0, 0, w, h};
        vorn::drawPart(fb, rect, part, vorn::Active, behind);
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * w * h);
}

void BM_DrawBackgroundCopy(benchmark::State& state) { drawBackground(state, false); }
void BM_DrawBackgroundBehind(benchmark::State& state) { drawBackground(state, true); }
BENCHMARK(BM_DrawBackgroundCopy)->Args({640, 386})->Args({1920, 1080});
BENCHMARK(BM_DrawBackgroundBehind)->Args({640, 386})->Args({1920, 1080});

// The caption bar middle: a 1-pixel-wide part tiled across the title area.
void BM_DrawCaptionTiled(benchmark::State& state)
{
    const std::uint32_t w = 658, h = 15;
    std::vector<std::uint8_t> pixels(std::size_t(w) * h * 4, 255);
    vorn::FrameBuffer fb{pixels.data(), w, h};
    const vorn::SkinPart& part = builtinSkin()[vorn::PartId::CaptionCenter];
    for (auto _ : state) {
        vorn::DrawRect rect{16, 0, 600, 15};
        vorn::drawPart(fb, rect, part, vorn::Active, true);
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_DrawCaptionTiled);

void BM_DecodeBuiltinPng(benchmark::State& state)
{
    std::vector<std::uint8_t> png;
    vorn::readBuiltinResource(vorn::BuiltinResource::SkinImage, png);
    for (auto _ : state) {
        vorn::SkinImage image;
        benchmark::DoNotOptimize(vorn::decodePng(image, png.data(), png.size()));
    }
}
BENCHMARK(BM_DecodeBuiltinPng);

void BM_LoadBuiltinSkin(benchmark::State& state)
{
    for (auto _ : state) {
        vorn::Skin skin;
        benchmark::DoNotOptimize(vorn::loadSkin(skin, nullptr));
    }
}
BENCHMARK(BM_LoadBuiltinSkin);

} // namespace
