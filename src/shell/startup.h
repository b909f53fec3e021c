// Start-up: the welcome text and its screen, the video mode, the data files, the tables and the first values.
#pragma once
#include <string>
#include <vector>

namespace vyrex {

struct Game;

// Start-up steps 1 to 14; a fault before the recovery is armed propagates as RuntimeFault.
// Step 15, entering MainLoop, is left to the caller.
void StartUp(Game& g);
// Step 1: the 28 lines of the welcome and help text shown on the 640 x 480 screen.
const std::vector<std::string>& WelcomeText();

}  // namespace vyrex
