// The script steps of a frame under a clock the test sets, with the frame's recovery from a fault.
#pragma once
#include "fault/runtime_fault.h"
#include "records/game.h"
#include "shell/main_loop.h"

namespace vyrex {

// The frame's own steps 2 and 3; a fault abandons the rest as the frame's recovery does.
inline void ScriptFrame(Game& g) {
    try {
        RunScriptSteps(g);
    } catch (const RuntimeFault&) {
        OnRuntimeError(g);
    }
}

}  // namespace vyrex
