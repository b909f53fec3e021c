// What the fuzz targets share: a private working folder and a fresh game on the memory platform.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/memory/memory_platform.h"
#include "shell/game.h"

// A fresh game and the memory platform it runs on.
struct FuzzGame {
    FuzzGame() : game(std::make_unique<Game>(platform)) {}
    MemoryPlatform platform;
    std::unique_ptr<Game> game;
    Game& g() { return *game; }
};

// Makes a temporary folder the working directory for the whole run (once per process) and
// empties it for the next input; with shippedData the game's own data files are put back.
void EnterFuzzFolder(bool shippedData);
void WriteFuzzFile(const std::string& name, std::string_view bytes);
std::string_view AsText(const uint8_t* data, size_t size);
