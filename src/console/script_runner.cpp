// The script runner: the lines between the markers, run inside the frames and paced by the clock.
#include "console/script_runner.h"

#include "console/interpreter.h"
#include "records/game.h"

namespace vyrex {

namespace {

constexpr float kRunStepSeconds = 0.25f;
// Mended: a script that never pauses no longer freezes the game: after this many lines without
// pause or doevents the frame is handed back as if doevents had come.
constexpr int kLinesPerFrame = 10000;

void TakeJump(Game& g) {
    if (g.script.jumpTarget == 0) return;
    g.console.current = ClampLine(g.script.jumpTarget);
    g.script.jumpTarget = 0;
}

void Finish(Game& g) {
    g.script.yieldRequest = 0;
    TakeJump(g);
    if (g.script.running == 0) g.console.current = g.script.consoleLine;
}

void ExecuteScriptLine(Game& g) {
    ExecuteLine(g);
    g.console.current = ClampLine(g.console.current + 1);
}

void RunSteps(Game& g) {
    ScriptState& s = g.script;
    for (int linesRun = 0;;) {
        s.stepTime = ReadClock(g);
        if (g.state.steps != 0) {
            ExecuteScriptLine(g);
            s.running = 1;
            Finish(g);
            return;
        }
        if (s.yieldRequest == 0) {
            ExecuteScriptLine(g);
            if (++linesRun >= kLinesPerFrame) s.yieldRequest = 1;
        }
        if (g.state.steps == 0) TakeJump(g);
        if (s.yieldRequest == 1) {
            s.running = 1;
            Finish(g);
            return;
        }
        s.running = 0;
        if (s.endLine <= g.console.current) {
            Finish(g);
            return;
        }
    }
}

}  // namespace

void StartScript(Game& g) {
    ScriptState& s = g.script;
    // Mended: a run started while another waits is no longer left marked as paused, so a fault in
    // its first line ends it instead of letting the old run resume at the failing line.
    s.running = 0;
    s.consoleLine = g.console.current;
    g.console.current = ClampLine(s.startLine);
    g.state.steps = kRunStepSeconds;
    s.yieldRequest = 0;
    RunSteps(g);
}

void ContinueScript(Game& g) {
    g.script.running = 0;
    // Kept: a run that stands on or past its end line is over, so nothing after end is ever reached.
    if (g.script.endLine > g.console.current) {
        RunSteps(g);
    } else {
        Finish(g);
    }
}

}  // namespace vyrex
