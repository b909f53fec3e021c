// The window's scaling on the CPU: the shipped level's first page in each scaling mode, at 1200 x 900
// and on a full screen of 1600 x 1000.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_game.h"
#include "platform/sdl/picture_fit.h"
#include "platform/sdl/two_tap_scaler.h"
#include "platform/shown_colours.h"

namespace vyrex {

namespace {

void BM_ScalePicture(benchmark::State& state) {
    StartedGame started;
    const FrameView frame = started.shownPage();
    std::vector<uint32_t> page;
    ShownPixels(frame, PixelLayout::Argb, page);
    const auto scaling = static_cast<Scaling>(state.range(0));
    const int outputW = static_cast<int>(state.range(1)), outputH = outputW == 1200 ? 900 : 1000;
    const PicturePlan plan = PlanPicture(scaling, outputW, outputH, frame.width, frame.height);
    std::vector<uint32_t> out(static_cast<size_t>(outputW) * static_cast<size_t>(outputH));
    TwoTapScaler scaler;
    for (auto _ : state) {
        scaler.Scale(page.data(), frame.width, frame.height, plan, out.data(), outputW);
        benchmark::DoNotOptimize(out.data());
    }
}
// Sharp, integer and nearest at 1200 x 900 and 1600 x 1000.
BENCHMARK(BM_ScalePicture)->ArgsProduct({{0, 1, 2}, {1200, 1600}});

}  // namespace

}  // namespace vyrex
