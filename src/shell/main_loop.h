// The frame loop and its recovery from run-time faults.
#pragma once

namespace vyrex {

struct Game;

// Calls RunFrame until the game ends.
void MainLoop(Game& g);
// RunFrame with the recovery: a RuntimeFault abandons the rest of the frame.
void RunGuardedFrame(Game& g);
void OnRuntimeError(Game& g);

}  // namespace vyrex
