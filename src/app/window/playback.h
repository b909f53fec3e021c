// vyrex --play: a recording, or any vyrex-headless script, played in the window at the pace of its clock.
#pragma once
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "app/runner/runner.h"
#include "platform/sdl/sdl_playback_host.h"
#include "platform/sdl/window_settings.h"

namespace vyrex {

// Where a flight taken over is recorded: opened at the take-over; none when it is not recorded.
using TakeOverRecording = std::function<std::unique_ptr<std::ostream>()>;

// Runs script as vyrex-headless would, showing every page in a window; Esc or closing the window
// stops it. With options.timedemo the pages come as fast as the window shows them, and the last line on
// out is the timedemo line. The window opens as the settings say. It plays in a copy of the working
// folder, and what it writes there is gathered into played/NAME/, NAME from scriptPath (ScratchPlay).
// Returns vyrex-headless's exit status for the script, or 1 when its files could not be gathered
// or the copy not made.
// With record, a flight the player takes over (T) is recorded there (PlayWithSeeks).
int PlayBack(std::istream& script, const std::string& scriptPath, const HeadlessOptions& options,
             const WindowSettings& settings, std::ostream& out, std::ostream& err, const TakeOverRecording& record);

// Runs script on window in the working folder, and again from its start after each seek the
// player asks for, the pages before the seek's clock unshown; afterLastRun runs once the run
// that was not cut by a seek is over. A take-over (T) runs the script afresh up to the page on
// show and hands the flight to the player there; with record, the played part of the script
// and then the player's own are written to it, one flight for vyrex-headless. Returns the last
// run's exit status.
int PlayWithSeeks(std::istream& script, SdlPlayback& window, const HeadlessOptions& options, std::ostream& out,
                  std::ostream& err, const std::function<void()>& afterLastRun = {},
                  const TakeOverRecording& record = {});

}  // namespace vyrex
