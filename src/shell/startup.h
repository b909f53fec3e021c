// Start-up: the welcome screen, the video mode, the data files, the tables and the first values.
#pragma once

namespace vyrex {

struct Game;

// Start-up steps 1 to 14; a fault before the recovery is armed propagates as RuntimeFault.
// Step 15, entering MainLoop, is left to the caller.
void StartUp(Game& g);

}  // namespace vyrex
