// vyrex --play: a recording, or any vyrex-headless script, played in the window at the pace of its clock.
#pragma once
#include <iosfwd>
#include <string>

#include "app/runner/runner.h"
#include "platform/sdl/window_settings.h"

namespace vyrex {

// Runs script as vyrex-headless would, showing every page in a window; Esc or closing the window
// stops it. With options.timedemo the pages come as fast as the window shows them, and the last line on
// out is the timedemo line. The window opens as the settings say. It plays in a copy of the working
// folder, and what it writes there is gathered into played/NAME/, NAME from scriptPath (ScratchPlay).
// Returns vyrex-headless's exit status for the script, or 1 when its files could not be gathered
// or the copy not made.
int PlayBack(std::istream& script, const std::string& scriptPath, const HeadlessOptions& options,
             const WindowSettings& settings, std::ostream& out, std::ostream& err);

}  // namespace vyrex
