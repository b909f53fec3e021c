// The window's share of a frame: one page of video memory to 32-bit pixels through the colours.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_game.h"
#include "platform/shown_colours.h"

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

}  // namespace

}  // namespace vyrex
