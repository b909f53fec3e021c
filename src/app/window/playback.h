// vyrex --play: a recording, or any vyrex-headless script, played in the window at the pace of its clock.
#pragma once
#include <functional>
#include <iosfwd>
#include <string>

#include "app/runner/runner.h"
#include "platform/sdl/sdl_playback_host.h"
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

// Runs script on window in the working folder, and again from its start after each seek the
// player asks for, the pages before the seek's clock unshown; afterLastRun runs once the run
// that was not cut by a seek is over. Returns that run's exit status.
int PlayWithSeeks(std::istream& script, SdlPlayback& window, const HeadlessOptions& options, std::ostream& out,
                  std::ostream& err, const std::function<void()>& afterLastRun = {});

}  // namespace vyrex
