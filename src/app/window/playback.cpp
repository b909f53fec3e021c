// vyrex --play: a recording, or any vyrex-headless script, played in the window at the pace of its clock.
#include "app/window/playback.h"

#include <ostream>

#include "app/runner/runner.h"
#include "app/play_folder.h"
#include "app/window/window_captures.h"
#include "platform/sdl/sdl_playback_host.h"

namespace vyrex {

int PlayBack(std::istream& script, const HeadlessOptions& options, const WindowSettings& settings, std::ostream& out,
             std::ostream& err) {
    SdlPlayback window(options.timedemo, settings);
    WindowCaptures captures(kPictureFolder, out, err);
    window.WatchFlips([&captures](const FrameView& shown, double seconds, const CaptureRequests& asked) {
        captures.AtFlip(shown, seconds, asked);
    });
    // Decided: the headless runner plays the script, so its files land in the play folder and its status is ours.
    HeadlessOptions playing = options;
    playing.namesStayInFolder = true;
    // Mended: the script's clock is the run's machine's, so it is read before the run lets that go.
    return RunScriptOn(script, window, playing, out, err, [&] {
        // The last page stays on show for as long as the script's clock ran on after it.
        if (!options.timedemo) window.HoldUntilNow();
        captures.Finish(window.Seconds());
    });
}

}  // namespace vyrex
