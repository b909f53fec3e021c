// Game: every record of the game in one context, passed explicitly to every routine.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "display/video_state.h"
#include "platform/machine.h"
#include "records/console_state.h"
#include "records/eval_registers.h"
#include "records/file_channels.h"
#include "records/game_state.h"
#include "records/keyboard_table.h"
#include "records/script_state.h"

namespace vyrex {

struct Game {
    explicit Game(Machine& machine) : machine(machine) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameState state;
    ConsoleState console;
    ScriptState script;
    EvalRegisters eval;
    VideoState video;
    KeyboardTable keyboard;
    FileChannels files;
    Machine& machine;

    bool recoveryArmed = false;  // start-up step 11 done: faults abandon a frame instead of ending
    bool ended = false;  // Escape (or a closed window) ended the program
    uint64_t framesBegun = 0;
    int32_t linesDrawn = 0;  // lines handed to DrawLine by the last RenderWorld
    // The reason of the last fault that abandoned a frame, and who else is told of each one:
    // for the programs' reports only, since the game itself shows nothing of a fault.
    std::string lastFault;
    int64_t lastFaultFrame = -1;  // the frame begun when it happened, as framesBegun counts; -1 for none
    std::function<void(uint64_t frame, const std::string& reason)> faultReport;
};

// The clock as the game reads it, in a single; the machine's seconds never run backwards or wrap.
inline float ReadClock(Game& g) { return static_cast<float>(g.machine.Seconds()); }

}  // namespace vyrex
