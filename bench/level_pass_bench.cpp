// One level pass of 1500 lines in front of the viewer: transform, cull, (sort,) project, clip, draw.
#include <benchmark/benchmark.h>

#include <random>

#include "bench_game.h"
#include "world/depth_sort.h"
#include "world/render.h"
#include "world/transform.h"

namespace vyrex {

namespace {

constexpr int kPassLines = 1500;

// Short ground and air lines scattered ahead of the start view (which looks along -y), with
// a few behind the viewer and far away, as a big level would hold them.
void FillLevel(GameState& s) {
    std::mt19937 random(1500);
    std::uniform_real_distribution<float> across(-2000, 2000), ahead(-6000, 400), height(-200, 300);
    std::uniform_real_distribution<float> step(-150, 150);
    std::uniform_int_distribution<int> colour(2, 254);
    for (int i = 0; i < kPassLines; ++i) {
        LineRecord& l = s.levellines[i];
        l = LineRecord{};
        l.x1 = across(random), l.y1 = ahead(random), l.z1 = height(random);
        l.x2 = l.x1 + step(random), l.y2 = l.y1 + step(random), l.z2 = l.z1 + step(random) / 3;
        l.colour = static_cast<int16_t>(colour(random));
    }
    s.levellines[kPassLines] = LineRecord{};
    s.levellines[kPassLines].endmark = 1;
}

void BM_LevelPass(benchmark::State& state) {
    StartedGame started;
    Game& g = started.g();
    GameState& s = g.state;
    FillLevel(s);
    const bool sorted = state.range(0) == 1;
    const Camera camera = WorldCamera(s);
    for (auto _ : state) {
        s.passcount = 0;
        for (int i = 0; s.levellines[i].endmark != 1; ++i) TransformLine(g, s.levellines[i], camera, kWorldFarLimit);
        s.drawlist[s.passcount].x1 = kListEndValue;
        s.depthkey[s.passcount] = kKeyEndValue;
        if (sorted) SortDrawList(g);
        DrawPass(g, sorted);
    }
    state.counters["entries"] = s.passcount;
}
BENCHMARK(BM_LevelPass)->ArgName("sorted")->Arg(0)->Arg(1);

}  // namespace

}  // namespace vyrex
