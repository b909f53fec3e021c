// The programs' pictures of a page in flight: one PNG, and one frame of an animated GIF capture.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/runner/gif_capture.h"
#include "app/runner/page_picture.h"
#include "app/runner/png_picture.h"
#include "bench_game.h"
#include "shell/main_loop.h"

namespace vyrex {

namespace {

// Pages of a flight sideways along the runway, each one unlike the one before.
std::vector<PagePicture> PagesInFlight(Game& g, int count) {
    std::vector<PagePicture> pages;
    for (int i = 0; i < count; ++i) {
        g.state.dx = static_cast<float>(g.state.dx + 4.0f);
        RunFrame(g);
        pages.push_back(VisiblePage(g.video));
    }
    return pages;
}

void BM_PngOfPage(benchmark::State& state) {
    StartedGame started;
    const PagePicture page = PagesInFlight(started.g(), 2).back();
    size_t bytes = 0;
    for (auto _ : state) bytes = PngBytes(page).size();
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PngOfPage)->Unit(benchmark::kMillisecond);

// At 50 frames a second, so every page becomes a frame: its changed part found, compressed, written.
void BM_GifFrame(benchmark::State& state) {
    StartedGame started;
    const std::vector<PagePicture> pages = PagesInFlight(started.g(), 30);
    GifCapture capture("capture.gif", 0);
    double seconds = 0;
    size_t next = 0;
    for (auto _ : state) {
        capture.Show(pages[next], seconds);
        next = (next + 1) % pages.size();
        seconds += 0.02;
    }
    capture.Finish(seconds);
}
BENCHMARK(BM_GifFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

}  // namespace vyrex
