// The window's and the page's share of a frame: one page of video memory to 32-bit pixels through the colours, and the page's sharp scaling.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_game.h"
#include "platform/shown_colours.h"
#include "platform/web/sharp_scaling.h"
#include "shell/main_loop.h"

namespace vyrex {

namespace {

void BM_ShownPixels(benchmark::State& state) {
    StartedGame started;
    const FrameView frame = started.shownPage();
    std::vector<uint32_t> pixels;
    for (auto _ : state) {
        ShownPixels(frame, PixelLayout::Argb, pixels);
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_ShownPixels);

// The page's picture made at its box's device pixels: 1067 x 800 in a 1280 x 800 screen, 1440 x 1080 in 1920 x 1080.
void BM_SharpScale(benchmark::State& state) {
    StartedGame started;
    // Two frames of the level, so the first page holds one of them whichever is shown.
    RunFrame(started.g());
    RunFrame(started.g());
    const FrameView frame = started.shownPage();
    const auto colours = ShownColours(*frame.colours, PixelLayout::RgbaBytes);
    SharpScaler scaler;
    std::vector<uint32_t> pixels;
    for (auto _ : state) {
        scaler.Scale(frame, colours.data(), static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), nullptr,
                     pixels);
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_SharpScale)->Args({1067, 800})->Args({1440, 1080});

// The same in a banked turn after thrust, the ground's grid tilted and dense towards the horizon,
// as the page's benchmark flies: every row differs from the one below.
void BM_SharpScaleTurning(benchmark::State& state) {
    StartedGame started;
    constexpr uint8_t kThrust = 0x1E, kLeft = 0x4B, kBreak = 0x80;
    started.machine.PostKey({kThrust}, "a");
    for (int frame = 0; frame < 60; ++frame) RunFrame(started.g());
    started.machine.PostKey({kThrust | kBreak}, "");
    started.machine.PostKey({0xE0, kLeft}, "");
    for (int frame = 0; frame < 40; ++frame) RunFrame(started.g());
    const FrameView frame = started.shownPage();
    const auto colours = ShownColours(*frame.colours, PixelLayout::RgbaBytes);
    SharpScaler scaler;
    std::vector<uint32_t> pixels;
    for (auto _ : state) {
        scaler.Scale(frame, colours.data(), 1067, 800, nullptr, pixels);
        benchmark::DoNotOptimize(pixels.data());
    }
    int changes = 0;
    for (int y = 0; y < frame.height; ++y) {
        const uint8_t* row = frame.pixels + static_cast<ptrdiff_t>(y) * frame.bytesPerScanLine;
        for (int x = 1; x < frame.width; ++x) changes += row[x] != row[x - 1];
    }
    state.counters["colour changes a row"] = static_cast<double>(changes) / frame.height;
}
BENCHMARK(BM_SharpScaleTurning);

}  // namespace

}  // namespace vyrex
