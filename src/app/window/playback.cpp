// vyrex --play: a recording, or any vyrex-headless script, played in the window at the pace of its clock.
#include "app/window/playback.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "app/play_folder.h"
#include "app/runner/fault_report.h"
#include "app/runner/runner.h"
#include "app/runner/session_recorder.h"
#include "app/window/hang_up.h"
#include "app/window/scratch_play.h"
#include "app/runner/script_length.h"
#include "app/window/variable_watch.h"
#include "app/window/window_captures.h"
#include "platform/machine.h"
#include "platform/sdl/sdl_playback_host.h"
#include "records/game.h"

namespace vyrex {

namespace {

int PlayInWindow(std::istream& script, const HeadlessOptions& options, const WindowSettings& settings,
                 std::ostream& out, std::ostream& err, const TakeOverRecording& record) {
    SdlPlayback window(options.timedemo, settings);
    EndOnHangUp();
    WindowCaptures captures(kPictureFolder, out, err);
    window.WatchFlips([&](const FrameView& shown, double seconds, const CaptureRequests& asked) {
        captures.AtFlip(shown, seconds, asked);
        window.ShowCapturing(captures.animating());
    });
    // The watch reads the game of the run on show, which a seek makes afresh.
    HeadlessOptions watching = options;
    const std::vector<std::string> names = ReadWatchList(settings.watchVars).names;
    Game* game = nullptr;
    if (!names.empty()) {
        watching.onGame = [&game](Game* made) { game = made; };
        window.WatchVariables([&] { return game ? WatchLines(game->state, names) : std::vector<std::string>{}; });
    }
    return PlayWithSeeks(
        script, window, watching, out, err, [&] { captures.Finish(window.Seconds()); }, record);
}

}  // namespace

int PlayWithSeeks(std::istream& script, SdlPlayback& window, const HeadlessOptions& options, std::ostream& out,
                  std::ostream& err, const std::function<void()>& afterLastRun, const TakeOverRecording& record) {
    std::ostringstream whole;
    whole << script.rdbuf();
    std::string text = whole.str();
    window.SetLength(ScriptLength(text));
    // Decided: the headless runner plays the script, so its files land in the play folder and its status is ours.
    HeadlessOptions playing = options;
    playing.namesStayInFolder = true;
    // Mended: each replay after a seek printed the faults of the frames it passed again; a fault
    // is printed once, the first time the flight reaches its frame.
    playing.faults = false;
    Game* game = nullptr;
    uint64_t printedThrough = 0;
    playing.onGame = [&](Game* made) {
        if (made && options.faults) ReportFaultsAfter(*made, err, printedThrough);
        game = made;
        if (options.onGame) options.onGame(made);
    };
    double from = 0;
    uint64_t takeOverAt = 0;
    std::string played;
    for (;;) {
        std::function<void(Machine&)> onTakeOver;
        if (takeOverAt != 0 && record) {
            onTakeOver = [&](Machine& machine) {
                std::unique_ptr<std::ostream> file = record();
                if (!file) return;
                *file << played;
                machine.LogInput(
                    std::make_unique<SessionRecorder>(std::move(file), [&window] { return window.framesTakenOver(); }));
                window.ShowRecording(true);
            };
        }
        window.BeginRun(from, takeOverAt, onTakeOver);
        std::istringstream lines(text);
        bool again = false;
        // Mended: the script's clock is the run's machine's, so it is read before the run lets that go.
        const int status = RunScriptOn(lines, window, playing, out, err, [&] {
            if (game) printedThrough = std::max(printedThrough, game->framesBegun);
            window.EndTakeOver();
            if (const std::optional<uint64_t> flips = window.TakeTakeOver()) {
                // The rest of the script is the player's to fly: frames until the game or the window ends.
                played = ScriptUpToFrames(text, *flips);
                text = played + "frames " + std::to_string(std::numeric_limits<uint64_t>::max()) + "\n";
                takeOverAt = *flips;
                from = 0;
                again = true;
                // Decided: a seek runs the script afresh from its start, so the page shown is a straight replay's.
            } else if (const std::optional<double> seek = window.TakeSeek()) {
                from = *seek;
                again = true;
            }
            if (again) return;
            // The last page stays on show for as long as the script's clock ran on after it.
            if (!options.timedemo && takeOverAt == 0) window.HoldUntilNow();
            if (afterLastRun) afterLastRun();
        });
        if (!again) return status;
    }
}

int PlayBack(std::istream& script, const std::string& scriptPath, const HeadlessOptions& options,
             const WindowSettings& settings, std::ostream& out, std::ostream& err, const TakeOverRecording& record) {
    // Mended: a shared recording's dump, shot and save replaced the player's level, scripts and
    // pictures under their own names; it now writes only in a copy of the folder.
    std::optional<ScratchPlay> scratch;
    try {
        scratch.emplace(PlayedName(scriptPath));
    } catch (const std::runtime_error& e) {
        err << "vyrex: " << e.what() << "\n";
        return kExitFailed;
    }
    const int status = PlayInWindow(script, options, settings, out, err, record);
    if (!scratch->Gather(err)) return status == kExitDone ? kExitFailed : status;
    return status;
}

}  // namespace vyrex
