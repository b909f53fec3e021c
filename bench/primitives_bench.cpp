// The drawing primitives the frame leans on: lines by length and the page clear.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "bench_game.h"
#include "display/primitives.h"

namespace vyrex {

namespace {

// Sixteen lines of the given length through the centre of the page, in every octant.
void BM_DrawLine(benchmark::State& state) {
    StartedGame started;
    VideoState& video = started.g().video;
    const double length = static_cast<double>(state.range(0));
    int16_t ends[16][4];
    for (int i = 0; i < 16; ++i) {
        const double angle = i * 3.14159265 / 8 + 0.1;
        const double half = length / 2;
        ends[i][0] = static_cast<int16_t>(std::lround(400 - half * std::cos(angle)));
        ends[i][1] = static_cast<int16_t>(std::lround(300 - half * std::sin(angle)));
        ends[i][2] = static_cast<int16_t>(std::lround(400 + half * std::cos(angle)));
        ends[i][3] = static_cast<int16_t>(std::lround(300 + half * std::sin(angle)));
    }
    for (auto _ : state)
        for (const auto& e : ends) DrawLine(video, e[0], e[1], e[2], e[3], 15, kSolidLine);
    state.SetItemsProcessed(state.iterations() * 16);
}
BENCHMARK(BM_DrawLine)->ArgName("length")->Arg(1)->Arg(10)->Arg(100)->Arg(500);

// Half of each line off the page: the per-pixel clip test alone for that half.
void BM_DrawLineHalfClipped(benchmark::State& state) {
    StartedGame started;
    VideoState& video = started.g().video;
    for (auto _ : state) {
        DrawLine(video, -400, 100, 399, 100, 15, kSolidLine);
        DrawLine(video, 100, -300, 100, 299, 15, kSolidLine);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_DrawLineHalfClipped);

void BM_ClearPage(benchmark::State& state) {
    StartedGame started;
    VideoState& video = started.g().video;
    for (auto _ : state) {
        ClearPage(video, 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ClearPage);

}  // namespace

}  // namespace vyrex
