// A game started on the shipped data in a scratch folder, shared by the benchmarks.
#include "bench_game.h"

#include <unistd.h>
#include <atomic>

#include "shell/startup.h"

namespace vyrex {

DataFolder::DataFolder() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("vyrex-bench-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A folder left by an ended process with the same id would make copy_file throw on names
    // already there.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    for (const auto& entry : std::filesystem::directory_iterator(VYREX_DATA))
        std::filesystem::copy_file(entry.path(), path_ / entry.path().filename());
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
}

DataFolder::~DataFolder() {
    std::error_code ignored;
    // Steps out of the folder before deleting it; the error_code overloads keep a failure here
    // from throwing out of the destructor.
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
}

// The folder member is declared first, so StartUp already runs inside the copied data.
StartedGame::StartedGame() : game(std::make_unique<Game>(machine)) { StartUp(*game); }

FrameView StartedGame::shownPage() {
    const VideoState& video = g().video;
    FrameView frame;
    // Starts at the beginning of video memory whichever page is shown, and stays valid only while
    // this game lives.
    frame.pixels = video.memory.data();
    frame.width = video.modeInfo.XResolution;
    frame.height = video.modeInfo.YResolution;
    frame.bytesPerScanLine = video.modeInfo.BytesPerScanLine;
    frame.colours = &video.colourTable;
    return frame;
}

}  // namespace vyrex
