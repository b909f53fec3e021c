// The screenshot against the floor of writing its bytes to the same disk, with and without fsync.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>
#include <cstdio>
#include <string>

#include "bench_game.h"
#include "images/screenshot.h"

namespace vyrex {

namespace {

constexpr size_t kShotBytes = 484282;  // 1078 bytes of headers and palette, 601 rows of 804

void BM_WriteScreenshot(benchmark::State& state) {
    StartedGame started;
    Game& g = started.g();
    float counter = 0;
    for (auto _ : state) {
        std::string name = "shot.BMP";
        WriteScreenshot(g, name, 0, 0, 800, 600, 8, counter);
    }
}
BENCHMARK(BM_WriteScreenshot)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the writer cannot go below: the same bytes to a temporary name, synced, renamed over.
void WriteBytes(const std::string& bytes, bool sync) {
    const int fd = ::open("plain.tmp", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
    if (sync && ::fsync(fd) != 0) std::abort();
    ::close(fd);
    if (std::rename("plain.tmp", "plain.BMP") != 0) std::abort();
}

void BM_WriteSameBytes(benchmark::State& state) {
    DataFolder folder;
    const std::string bytes(kShotBytes, '\x5a');
    const bool sync = state.range(0) == 1;
    for (auto _ : state) WriteBytes(bytes, sync);
}
BENCHMARK(BM_WriteSameBytes)->ArgName("fsync")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

}  // namespace vyrex
