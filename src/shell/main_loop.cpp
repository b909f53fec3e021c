// The main loop: frame after frame in its ten steps, and the recovery that abandons a frame at a fault.
#include "shell/main_loop.h"

#include "console/console_draw.h"
#include "console/script_runner.h"
#include "display/pages.h"
#include "display/primitives.h"
#include "fault/runtime_fault.h"
#include "flight/flight_rules.h"
#include "flight/key_bindings.h"
#include "records/game.h"
#include "world/render.h"

namespace vyrex {

namespace {

void FlipPages(Game& g) {
    ShowPage(g.video, g.machine, g.state.drawpage);
    PresentVisiblePage(g.video, g.machine);
    g.state.drawpage = static_cast<int16_t>(g.state.drawpage + 1);
    if (g.state.drawpage > 1) g.state.drawpage = 0;
    SetActivePage(g.video, g.state.drawpage);
    ClearPage(g.video, 0);
}

}  // namespace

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

void RunFrame(Game& g) {
    ++g.framesBegun;
    // 1. The console goes over the world the last frame drew.
    DrawConsole(g);
    // 2. and 3. The script: a run starts, a waiting one goes on.
    RunScriptSteps(g);
    // 4. The key read in the last frame goes to the console, or the flight keys are polled.
    HandleKeys(g);
    // Escape ended the program inside HandleKeys: nothing after it runs.
    if (g.ended) return;
    // 5. The page just finished is shown, the other cleared for this frame's world.
    FlipPages(g);
    // 6. The key for the console in the next frame; nothing while the key handler is installed.
    g.state.keytext = g.machine.ReadKeyBuffer();
    // 7. Keys act in the frame that handles them: the motion below comes after them.
    UpdateAngles(g);
    // 8. Thrust along the heading, lift, gravity and the floor.
    FlightStep(g);
    // 9. Speeds and rates die away.
    DampRates(g);
    // 10. The world into the cleared page, shown by the next frame's flip.
    RenderWorld(g);
}

void RunScriptSteps(Game& g) {
    // 2. A run asked for in the last frame starts.
    if (g.script.runRequest == 1) {
        g.script.runRequest = 0;
        StartScript(g);
    }
    // 3. Strictly greater: a step waits until more than `steps` seconds have passed. The difference
    // of the two single readings is taken wider and never rounded, as the old coprocessor did.
    if (g.script.running == 1 &&
        (static_cast<double>(ReadClock(g)) - g.script.stepTime > g.state.steps || g.script.yieldRequest == 1))
        ContinueScript(g);
}

}  // namespace vyrex
