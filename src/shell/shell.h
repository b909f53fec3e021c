// The game shell: start-up, the frame loop and the recovery from run-time faults.
#pragma once
#include <string>
#include <vector>

struct Game;

// The 28 lines of the welcome and help text.
const std::vector<std::string>& WelcomeText();
// Start-up steps 1 to 14; a fault before the recovery is armed propagates as RuntimeFault.
void StartUp(Game& g);
// Calls RunFrame until the game ends.
void MainLoop(Game& g);
// One frame in its ten steps.
void RunFrame(Game& g);
// RunFrame with the recovery: a RuntimeFault abandons the rest of the frame.
void RunGuardedFrame(Game& g);
void OnRuntimeError(Game& g);
// The clock as the game reads it: seconds since start as a single.
float ReadClock(Game& g);
