// One frame: console overlay, script, keys, page flip, key read, flight and the world, in that order.
#include "console/console.h"
#include "display/pages.h"
#include "display/primitives.h"
#include "flight/key_bindings.h"
#include "flight/physics.h"
#include "shell/game.h"
#include "shell/shell.h"
#include "world/render.h"

namespace {

void RunScriptSteps(Game& g) {
    if (g.script.runRequest == 1) {
        g.script.runRequest = 0;
        StartScript(g);
    }
    // Strictly greater: a step waits until more than `steps` seconds have passed. The difference
    // of the two single readings is taken wider and never rounded, as the old coprocessor did.
    if (g.script.running == 1 &&
        (static_cast<double>(ReadClock(g)) - g.script.stepTime > g.state.steps || g.script.yieldRequest == 1))
        ContinueScript(g);
}

void FlipPages(Game& g) {
    ShowPage(g.video, g.machine, g.state.drawpage);
    PresentVisiblePage(g.video, g.machine);
    g.state.drawpage = static_cast<int16_t>(g.state.drawpage + 1);
    if (g.state.drawpage > 1) g.state.drawpage = 0;
    SetActivePage(g.video, g.state.drawpage);
    ClearPage(g.video, 0);
}

}  // namespace

void RunFrame(Game& g) {
    ++g.framesBegun;
    DrawConsole(g);
    RunScriptSteps(g);
    HandleKeys(g);
    // Escape ended the program inside HandleKeys: nothing after it runs.
    if (g.ended) return;
    FlipPages(g);
    g.state.keytext = g.machine.ReadKeyBuffer();
    UpdateAngles(g);
    FlightStep(g);
    DampRates(g);
    RenderWorld(g);
}
