// A logout's hang-up ends the game as the window's closing does, so a recording keeps the flight to that moment.
#pragma once

namespace vyrex {

// Once the window's events are up (SDL answers SIGTERM with a quit event), SIGHUP is answered
// the same way. A hang-up the player chose to ignore (nohup) stays ignored.
void EndOnHangUp();

}  // namespace vyrex
