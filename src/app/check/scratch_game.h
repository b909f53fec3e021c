// A game of its own for the checker: the records the loaders and the interpreter's tables work on.
#pragma once

#include "platform/machine.h"
#include "platform/memory/memory_host.h"
#include "records/game.h"

namespace vyrex {

// Nothing runs on it: no start-up, no frame, no file of the game's folder. Its line tables
// are allocated and its console stands on the first line a player types, as start-up leaves them.
struct ScratchGame {
    ScratchGame();
    ScratchGame(const ScratchGame&) = delete;
    ScratchGame& operator=(const ScratchGame&) = delete;

    MemoryHost host;
    Machine machine{host};
    Game game{machine};
};

}  // namespace vyrex
