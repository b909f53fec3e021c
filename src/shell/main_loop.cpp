// The frame loop and its recovery from run-time faults.
#include "shell/main_loop.h"

#include "flight/key_bindings.h"
#include "records/game.h"
#include "shell/run_frame.h"
#include "fault/runtime_fault.h"

namespace vyrex {

void MainLoop(Game& g) {
    while (!g.ended) {
        if (g.machine.QuitRequested()) {
            // A closed window leaves the way Escape does, so the screen and keyboard are given back.
            LeaveTheGame(g);
            return;
        }
        RunGuardedFrame(g);
    }
}

void RunGuardedFrame(Game& g) {
    if (!g.recoveryArmed) {
        RunFrame(g);
        return;
    }
    try {
        RunFrame(g);
    } catch (const RuntimeFault& fault) {
        g.lastFault = fault.Reason();
        g.lastFaultFrame = static_cast<int64_t>(g.framesBegun);
        if (g.faultReport) g.faultReport(g.framesBegun, g.lastFault);
        OnRuntimeError(g);
    }
}

void OnRuntimeError(Game&) {
    // The rest of the frame is simply not run; what it changed stays changed, and no message
    // is shown. The next frame starts from step 1 as usual.
}

}  // namespace vyrex
