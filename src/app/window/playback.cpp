// vyrex --play: a recording, or any vyrex-headless script, played in the window at the pace of its clock.
#include "app/window/playback.h"

#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "app/play_folder.h"
#include "app/runner/runner.h"
#include "app/window/hang_up.h"
#include "app/window/scratch_play.h"
#include "app/window/script_length.h"
#include "app/window/window_captures.h"
#include "platform/sdl/sdl_playback_host.h"

namespace vyrex {

namespace {

int PlayInWindow(std::istream& script, const HeadlessOptions& options, const WindowSettings& settings,
                 std::ostream& out, std::ostream& err) {
    SdlPlayback window(options.timedemo, settings);
    EndOnHangUp();
    WindowCaptures captures(kPictureFolder, out, err);
    window.WatchFlips([&](const FrameView& shown, double seconds, const CaptureRequests& asked) {
        captures.AtFlip(shown, seconds, asked);
        window.ShowCapturing(captures.animating());
    });
    return PlayWithSeeks(script, window, options, out, err, [&] { captures.Finish(window.Seconds()); });
}

}  // namespace

int PlayWithSeeks(std::istream& script, SdlPlayback& window, const HeadlessOptions& options, std::ostream& out,
                  std::ostream& err, const std::function<void()>& afterLastRun) {
    std::ostringstream whole;
    whole << script.rdbuf();
    const std::string text = whole.str();
    window.SetLength(ScriptLength(text));
    HeadlessOptions playing = options;
    playing.namesStayInFolder = true;
    for (double from = 0;;) {
        window.BeginRun(from);
        std::istringstream lines(text);
        bool sought = false;
        // Mended: the script's clock is the run's machine's, so it is read before the run lets that go.
        const int status = RunScriptOn(lines, window, playing, out, err, [&] {
            if (const std::optional<double> seek = window.TakeSeek()) {
                from = *seek;
                sought = true;
                return;
            }
            // The last page stays on show for as long as the script's clock ran on after it.
            if (!options.timedemo) window.HoldUntilNow();
            if (afterLastRun) afterLastRun();
        });
        if (!sought) return status;
    }
}

int PlayBack(std::istream& script, const std::string& scriptPath, const HeadlessOptions& options,
             const WindowSettings& settings, std::ostream& out, std::ostream& err) {
    // Mended: a shared recording's dump, shot and save replaced the player's level, scripts and
    // pictures under their own names; it now writes only in a copy of the folder.
    std::optional<ScratchPlay> scratch;
    try {
        scratch.emplace(PlayedName(scriptPath));
    } catch (const std::runtime_error& e) {
        err << "vyrex: " << e.what() << "\n";
        return kExitFailed;
    }
    const int status = PlayInWindow(script, options, settings, out, err);
    if (!scratch->Gather(err)) return status == kExitDone ? kExitFailed : status;
    return status;
}

}  // namespace vyrex
