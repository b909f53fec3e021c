// Start-up on the shipped data up to the first frame: mode, picture, palette, level, ship, tables.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_game.h"
#include "shell/startup.h"

namespace vyrex {

namespace {

void BM_StartUp(benchmark::State& state) {
    DataFolder folder;
    for (auto _ : state) {
        MemoryHost platform;
        Machine machine(platform);
        auto game = std::make_unique<Game>(machine);
        StartUp(*game);
        benchmark::DoNotOptimize(game->state.levellines.data());
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace vyrex
