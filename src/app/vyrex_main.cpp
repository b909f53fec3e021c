// vyrex: the game in a real window, optionally recording the session as a headless input script, or a script played back.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "app/common/runner.h"
#include "app/window/playback.h"
#include "app/window/window_captures.h"
#include "platform/machine.h"
#include "platform/sdl/sdl_platform.h"
#include "shell/game.h"
#include "shell/main_loop.h"
#include "shell/runtime_fault.h"
#include "shell/startup.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kLevelFile = "level.3dl";

struct Options {
    std::optional<std::string> recordFile;
    std::optional<std::string> playFile;
    bool timedemo = false;
    std::optional<int> exitNow;  // --help, --version or a usage error
};

void PrintUsage(std::ostream& out) {
    out << "Usage: vyrex [--record FILE]\n"
           "       vyrex --play FILE [--timedemo]\n"
           "Fly Vyrex Flight 3d in a window.\n\n"
           "  --record FILE  write the session as an input script for vyrex-headless\n"
           "  --play FILE    watch a recording, or any vyrex-headless script, at its own pace;\n"
           "                 Esc stops it\n"
           "  --timedemo     with --play: as fast as the window shows it, then the frame rate\n"
           "  --help         show this help and exit\n"
           "  --version      show the version and exit\n\n"
           "The game runs in the current folder when it holds level.3dl; otherwise in\n"
           "$VYREX_HOME (default ~/.local/share/vyrex), given the shipped data on first run.\n"
           "F12 saves the shown picture as a PNG, Shift+F12 starts or ends an animated GIF,\n"
           "both in screenshots/ there.\n";
}

int UsageError(const std::string& problem) {
    std::cerr << "vyrex: " << problem << "\nTry 'vyrex --help' for more information.\n";
    return 2;
}

Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            PrintUsage(std::cout);
            options.exitNow = 0;
        } else if (arg == "--version") {
            std::cout << "vyrex " << VYREX_VERSION << "\n";
            options.exitNow = 0;
        } else if (arg == "--record" && i + 1 < argc) {
            options.recordFile = argv[++i];
        } else if (arg.rfind("--record=", 0) == 0 && arg.size() > 9) {
            options.recordFile = arg.substr(9);
        } else if (arg == "--record" || arg == "--record=") {
            options.exitNow = UsageError("option '--record' needs a FILE");
        } else if (arg == "--play" && i + 1 < argc) {
            options.playFile = argv[++i];
        } else if (arg.rfind("--play=", 0) == 0 && arg.size() > 7) {
            options.playFile = arg.substr(7);
        } else if (arg == "--play" || arg == "--play=") {
            options.exitNow = UsageError("option '--play' needs a FILE");
        } else if (arg == "--timedemo") {
            options.timedemo = true;
        } else {
            options.exitNow = UsageError("unknown argument '" + arg + "'");
        }
        if (options.exitNow) return options;
    }
    if (options.timedemo && !options.playFile) options.exitNow = UsageError("--timedemo goes with --play FILE");
    if (options.recordFile && options.playFile) options.exitNow = UsageError("--record and --play exclude each other");
    return options;
}

fs::path UserFolder() {
    if (const char* home = std::getenv("VYREX_HOME"); home && *home) return home;
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".local" / "share" / "vyrex";
}

// An installed game started from anywhere plays in a folder of its own, so its screenshots and
// saved scripts have a home and the shipped data stays untouched. Files already there are kept.
void EnterWorkingFolder() {
    const fs::path shipped = VYREX_DATA_DIR;
    std::error_code ec;
    if (fs::exists(kLevelFile, ec) || !fs::exists(shipped / kLevelFile, ec)) return;
    const fs::path work = UserFolder();
    fs::create_directories(work, ec);
    for (const auto& entry : fs::directory_iterator(shipped, ec)) {
        const fs::path copy = work / entry.path().filename();
        if (entry.is_regular_file(ec) && !fs::exists(copy, ec)) fs::copy_file(entry.path(), copy, ec);
    }
    fs::current_path(work, ec);
    if (ec) std::cerr << "vyrex: cannot enter " << work.string() << ": " << ec.message() << "\n";
}

std::unique_ptr<SessionRecorder> OpenRecording(const std::string& path) {
    auto out = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::trunc);
    if (!*out) return nullptr;
    return std::make_unique<SessionRecorder>(std::move(out));
}

int Play(std::unique_ptr<SessionRecorder> recorder) {
    SdlPlatform platform;
    Machine machine(platform);
    auto game = std::make_unique<Game>(machine);
    Game& g = *game;
    platform.WatchGame({[&g] { return g.framesBegun; }, [&g] { return g.linesDrawn; }});
    if (recorder) platform.Record(std::move(recorder));
    WindowCaptures captures("screenshots", std::cout, std::cerr);
    platform.WatchFlips([&captures](const FrameView& shown, double seconds, const CaptureRequests& asked) {
        captures.AtFlip(shown, seconds, asked);
    });
    try {
        StartUp(g);
    } catch (const RuntimeFault& fault) {
        std::cerr << fault.what() << "\n";
        if (!fault.detail.empty()) std::cerr << fault.detail << "\n";
        return 1;
    }
    MainLoop(g);
    platform.EndSession();
    captures.Finish(platform.Seconds());
    return 0;
}

// The script is opened where the player stands, before the game moves to its folder.
int Watch(const std::string& path, bool timedemo) {
    if (path == "-") {
        EnterWorkingFolder();
        return PlayBack(std::cin, timedemo, std::cout, std::cerr);
    }
    std::ifstream script(path, std::ios::binary);
    // A folder opens as a stream that reads nothing, which would pass for an empty script.
    if (!script || fs::is_directory(path)) {
        std::cerr << "vyrex: cannot open the script " << path << "\n";
        return kExitMalformedScript;
    }
    EnterWorkingFolder();
    return PlayBack(script, timedemo, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseOptions(argc, argv);
    if (options.exitNow) return *options.exitNow;
    if (options.playFile) return Watch(*options.playFile, options.timedemo);
    // The recording is opened where the player stands, before the game moves to its folder.
    std::unique_ptr<SessionRecorder> recorder;
    if (options.recordFile) {
        recorder = OpenRecording(*options.recordFile);
        if (!recorder) {
            std::cerr << "vyrex: cannot write " << *options.recordFile << "\n";
            return 1;
        }
    }
    EnterWorkingFolder();
    return Play(std::move(recorder));
}
