// A game started on the shipped data in a scratch folder, shared by the benchmarks.
#pragma once
#include <filesystem>
#include <memory>

#include "platform/machine.h"
#include "platform/memory/memory_host.h"
#include "records/game.h"

namespace vyrex {

// A fresh folder holding copies of the shipped data files, the working directory while it lives.
class DataFolder {
public:
    DataFolder();
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

// A game on the machine and the memory host, started in the folder as vyrex-headless starts it.
struct StartedGame {
    StartedGame();
    DataFolder folder;
    MemoryHost platform;
    Machine machine{platform};
    std::unique_ptr<Game> game;
    Game& g() { return *game; }
    // The page start-up left on show, as the machine hands a page to its host.
    FrameView shownPage();
};

}  // namespace vyrex
