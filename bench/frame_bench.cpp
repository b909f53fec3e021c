// Whole frames of the shipped level, in list order and depth-sorted, and the open console.
#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "console/console_draw.h"
#include "shell/main_loop.h"

namespace vyrex {

namespace {

void BM_RunFrame(benchmark::State& state) {
    StartedGame started;
    Game& g = started.g();
    g.state.sortit = static_cast<int16_t>(state.range(0));
    for (auto _ : state) RunFrame(g);
    state.counters["lines"] = g.linesDrawn;
}
BENCHMARK(BM_RunFrame)->ArgName("sortit")->Arg(0)->Arg(1);

void BM_DrawConsoleOpen(benchmark::State& state) {
    StartedGame started;
    Game& g = started.g();
    ConsoleState& c = g.console;
    // Fully open and showing seven lines and a status line, as after typing a short script.
    c.open = 1;
    c.opening = 1;
    c.height = 8;
    c.current = 12;
    for (int line = 6; line < 12; ++line) c.lines[line] = "dx! = dx! + var2! * 10";
    c.lines[12] = "loop until var1! > 359";
    // Appended to the empty slots: g++ 12 misreads a plain assignment here as overlapping copies.
    c.words[0].append("dx!");
    c.words[1].append("=");
    for (auto _ : state) DrawConsole(g);
}
BENCHMARK(BM_DrawConsoleOpen);

}  // namespace

}  // namespace vyrex
