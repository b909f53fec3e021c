// A game of its own for the checker: the records the loaders and the interpreter's tables work on.
#include "app/check/scratch_game.h"

#include "shell/start_values.h"

namespace vyrex {

ScratchGame::ScratchGame() {
    AllocateLineTables(game.state);
    SetFirstLineAndPitch(game);
}

}  // namespace vyrex
