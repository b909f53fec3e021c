// The main loop: frame after frame in its ten steps, and the recovery that abandons a frame at a fault.
#pragma once

namespace vyrex {

struct Game;

// Calls RunFrame until the game ends.
void MainLoop(Game& g);
// RunFrame with the recovery: a RuntimeFault abandons the rest of the frame.
void RunGuardedFrame(Game& g);
void OnRuntimeError(Game& g);
// One frame in its ten steps.
void RunFrame(Game& g);
// Steps 2 and 3: a run asked for starts, then a waiting one goes on when its step is due.
void RunScriptSteps(Game& g);

}  // namespace vyrex
