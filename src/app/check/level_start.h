// A level started as the game starts it, in a scratch folder of its files, to the first frame it shows.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "app/runner/page_picture.h"
#include "platform/machine.h"
#include "platform/memory/memory_host.h"
#include "records/game.h"

namespace vyrex {

// The files a level flies with: its own line file, and the palette and ship model beside it or,
// where none lies beside it, the shipped ones (an empty path when neither is there).
struct LevelFiles {
    std::filesystem::path level, palette, ship;
    bool paletteBeside = false, shipBeside = false;
};

// LEVEL a .3dl file, or a folder holding level.3dl.
LevelFiles FindLevelFiles(const std::string& level, const std::optional<std::filesystem::path>& shipped);

// Where the aircraft stands when start-up is done, in the game's units, and its heading in degrees.
struct StartPlace {
    float x = 0, y = 0, heading = 0;
};

struct StartedLevel {
    StartedLevel() = default;
    StartedLevel(const StartedLevel&) = delete;
    StartedLevel& operator=(const StartedLevel&) = delete;

    MemoryHost host;
    Machine machine{host};
    Game game{machine};
    StartPlace start;
    PagePicture firstFrame;  // the page the game shows first in flight
};

// Start-up and the frames up to the first one shown, as vyrex-headless runs them, in a scratch
// folder that holds copies of the files and nothing else, removed again before this returns.
// Throws RuntimeFault where start-up stops.
void StartLevel(const LevelFiles& files, StartedLevel& level);

}  // namespace vyrex
