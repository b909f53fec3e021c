// A recording played in the web page as vyrex --play plays it: at its pace, in a copy of the play folder in memory.
#include "app/page_player.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <system_error>

#include "app/page_recording.h"
#include "app/runner/recording_header.h"
#include "app/runner/runner.h"
#include "app/runner/script_length.h"
#include "fault/message_text.h"
#include "platform/web/browser/web_host.h"
#include "platform/web/browser/web_playback.h"

namespace vyrex {

namespace {

namespace fs = std::filesystem;

// The copy of the play folder a recording plays in, in the page's memory.
constexpr const char* kScratchFolder = "/played";
// Decided: a recording is at most 16 MiB, some hours of flight; a larger file is no recording of the page's.
constexpr std::uintmax_t kLongestRecording = 16u << 20;
// What the page quotes of the runner's complaint.
constexpr size_t kLongestReason = 600;

// The recording's text, or none when it cannot be read or is too large to be one.
std::optional<std::string> ReadRecording(const std::string& path, std::string& why) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) {
        why = "it cannot be read";
        return std::nullopt;
    }
    if (size > kLongestRecording) {
        why = "it is larger than any recording (" + std::to_string(size) + " bytes)";
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    if (!file) {
        why = "it cannot be read";
        return std::nullopt;
    }
    return text.str();
}

// Moves into a fresh copy of the working folder's files; back and the copy gone when it goes.
// Decided: what a played recording writes goes with the copy, where vyrex --play gathers it: the page has no folder to spare.
class ScratchCopy {
public:
    ScratchCopy() : home_(fs::current_path()) {
        fs::remove_all(kScratchFolder);
        fs::create_directory(kScratchFolder);
        for (const fs::directory_entry& entry : fs::directory_iterator(home_)) {
            if (entry.is_regular_file())
                fs::copy_file(entry.path(), fs::path(kScratchFolder) / entry.path().filename());
        }
        fs::current_path(kScratchFolder);
    }
    ~ScratchCopy() {
        std::error_code error;
        fs::current_path(home_, error);
        fs::remove_all(kScratchFolder, error);
    }
    ScratchCopy(const ScratchCopy&) = delete;
    ScratchCopy& operator=(const ScratchCopy&) = delete;

private:
    fs::path home_;
};

// The warning of vyrex --play, where the page can hash the level's files to know.
std::string LevelWarning(const std::string& text) {
    std::istringstream script(text);
    const std::vector<LevelFileHash> here = HashLevelFilesInPage();
    if (here.empty()) return {};
    return SameLevel(RecordedLevel(script), here) ? "" : "It was recorded on another level: it may not replay the same.";
}

// Runs the script, and again from its start after each seek, the pages before the seek unshown.
int PlayWithSeeks(const std::string& text, WebPlayback& player, std::ostream& err) {
    HeadlessOptions options;
    // A played recording names no file outside its folder, as with vyrex --play.
    options.namesStayInFolder = true;
    double from = 0;
    for (;;) {
        player.BeginRun(from);
        std::istringstream lines(text);
        bool again = false;
        const int status = RunScriptOn(lines, player, options, std::cout, err, [&] {
            // A seek runs the script afresh from its start, so the page shown is a straight replay's.
            if (const std::optional<double> seek = player.TakeSeek()) {
                from = *seek;
                again = true;
                return;
            }
            player.HoldUntilNow();
        });
        if (!again) return status;
    }
}

}  // namespace

std::string PlayInPage(WebHost& host, const std::string& path) {
    std::string why;
    const std::optional<std::string> text = ReadRecording(path, why);
    if (!text) return "The recording could not be played: " + why + ".";
    std::ostringstream err;
    int status = kExitFailed;
    std::string warning;
    try {
        ScratchCopy scratch;
        warning = LevelWarning(*text);
        WebPlayback player(ScriptLength(*text), [&host] { return host.asked(); }, host.picture());
        if (!warning.empty()) player.Warn(warning);
        // The host lets go of the player however the run ends, so no key reaches it once it is gone.
        struct Watching {
            WebHost& host;
            ~Watching() { host.Watch(nullptr); }
        } watching{host};
        host.Watch(&player);
        status = PlayWithSeeks(*text, player, err);
    } catch (const fs::filesystem_error& e) {
        return "The recording could not be played: the play folder could not be copied (" + EscapedText(e.what()) +
               ").";
    }
    std::cerr << err.str();
    if (status == kExitDone) return "The recording is over." + (warning.empty() ? "" : "\n" + warning);
    std::string reason = err.str();
    while (!reason.empty() && reason.back() == '\n') reason.pop_back();
    return "The recording could not be played:\n" + EscapedText(reason).substr(0, kLongestReason);
}

}  // namespace vyrex
