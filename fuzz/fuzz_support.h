// What the fuzz targets share: a private working folder and a fresh game on the machine and the memory host.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/machine.h"
#include "platform/memory/memory_host.h"
#include "records/game.h"

namespace vyrex {

// A fresh game, the machine it runs on and the memory host under that.
struct FuzzGame {
    FuzzGame() : game(std::make_unique<Game>(machine)) {}
    MemoryHost platform;
    Machine machine{platform};
    std::unique_ptr<Game> game;
    Game& g() { return *game; }
};

// Makes a temporary folder the working directory for the whole run (once per process) and
// empties it for the next input; with shippedData the game's own data files are put back.
void EnterFuzzFolder(bool shippedData);
void WriteFuzzFile(const std::string& name, std::string_view bytes);
std::string_view AsText(const uint8_t* data, size_t size);

}  // namespace vyrex
