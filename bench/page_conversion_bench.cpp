// The window's share of a frame: one page of video memory to 32-bit pixels through the colours.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_game.h"
#include "platform/shown_colours.h"

namespace vyrex {

namespace {

void BM_ShownPixels(benchmark::State& state) {
    StartedGame started;
    const VideoState& video = started.g().video;
    FrameView frame;
    frame.pixels = video.memory.data();
    frame.width = video.modeInfo.XResolution;
    frame.height = video.modeInfo.YResolution;
    frame.bytesPerScanLine = video.modeInfo.BytesPerScanLine;
    frame.colours = &video.colourTable;
    std::vector<uint32_t> pixels;
    for (auto _ : state) {
        ShownPixels(frame, PixelLayout::Argb, pixels);
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_ShownPixels);

}  // namespace

}  // namespace vyrex
