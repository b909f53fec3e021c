// vyrex --play: a recording, or any vyrex-headless script, played in the window at the pace of its clock.
#include "app/window/playback.h"

#include <optional>
#include <ostream>
#include <stdexcept>

#include "app/play_folder.h"
#include "app/runner/runner.h"
#include "app/window/hang_up.h"
#include "app/window/scratch_play.h"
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
    HeadlessOptions playing = options;
    playing.namesStayInFolder = true;
    // Mended: the script's clock is the run's machine's, so it is read before the run lets that go.
    return RunScriptOn(script, window, playing, out, err, [&] {
        // The last page stays on show for as long as the script's clock ran on after it.
        if (!options.timedemo) window.HoldUntilNow();
        captures.Finish(window.Seconds());
    });
}

}  // namespace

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
