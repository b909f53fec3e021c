// A fresh game on the machine and the memory host, with the paths and scratch folders of every test.
#pragma once
#include <memory>

#include "platform/machine.h"
#include "platform/memory/memory_host.h"
#include "records/game.h"
#include "support/permission_faults.h"
#include "support/test_paths.h"

namespace vyrex {

// A game, the machine it runs on and the memory host under that, all fresh.
struct TestGame {
    TestGame() : game(std::make_unique<Game>(machine)) {}
    MemoryHost platform;
    Machine machine{platform};
    std::unique_ptr<Game> game;
    Game& g() { return *game; }
};

}  // namespace vyrex
