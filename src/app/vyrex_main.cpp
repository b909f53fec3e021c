// vyrex: the game in a real window, optionally recording the session as a headless input script, or a script played back.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/common/fault_report.h"
#include "app/common/runner.h"
#include "app/play_folder.h"
#include "app/window/playback.h"
#include "app/window/window_captures.h"
#include "platform/machine.h"
#include "platform/sdl/program_folder.h"
#include "platform/sdl/sdl_platform.h"
#include "shell/game.h"
#include "shell/main_loop.h"
#include "shell/runtime_fault.h"
#include "shell/startup.h"
#include "shell/temp_files.h"

namespace {

struct Options {
    std::optional<std::string> recordFile;
    std::optional<std::string> playFile;
    bool timedemo = false;
    bool faults = false;
    std::optional<int> exitNow;  // --help, --version or a usage error
};

void PrintUsage(std::ostream& out) {
    out << "Usage: vyrex [--record FILE] [--faults]\n"
           "       vyrex --play FILE [--timedemo] [--faults]\n"
           "Fly Vyrex Flight 3d in a window.\n\n"
           "  --record FILE  write the session as an input script for vyrex-headless\n"
           "  --play FILE    watch a recording, or any vyrex-headless script, at its own pace;\n"
           "                 Esc stops it\n"
           "  --timedemo     with --play: as fast as the window shows it, then the frame rate\n"
           "  --faults       write each run-time fault to standard error as \"fault: REASON\"\n"
           "  --help         show this help and exit\n"
           "  --version      show the version and exit\n\n"
           "The game runs in the current folder when it holds level.3dl; otherwise in\n"
           "$VYREX_HOME, else $XDG_DATA_HOME/vyrex, else ~/.local/share/vyrex, where it\n"
           "copies each shipped data file that is missing.\n"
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
        } else if (arg == "--faults") {
            options.faults = true;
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

std::unique_ptr<SessionRecorder> OpenRecording(const std::string& path) {
    auto out = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::trunc);
    if (!*out) return nullptr;
    return std::make_unique<SessionRecorder>(std::move(out));
}

int Play(std::unique_ptr<SessionRecorder> recorder, bool faults) {
    SdlPlatform platform;
    Machine machine(platform);
    auto game = std::make_unique<Game>(machine);
    Game& g = *game;
    if (faults) ReportFaults(g, std::cerr);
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
int Watch(const std::string& path, const HeadlessOptions& options) {
    std::ifstream file;
    if (path != "-") {
        file.open(path, std::ios::binary);
        // A folder opens as a stream that reads nothing, which would pass for an empty script.
        if (!file || std::filesystem::is_directory(path)) {
            std::cerr << "vyrex: cannot open the script " << path << "\n";
            return kExitMalformedScript;
        }
    }
    if (!EnterPlayFolder(ProgramFolder(), SettingsFromEnvironment(), std::cerr)) return kExitFailed;
    RemoveStaleTemporaryFiles(".");
    return PlayBack(path == "-" ? std::cin : file, options, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseOptions(argc, argv);
    if (options.exitNow) return *options.exitNow;
    if (options.playFile) return Watch(*options.playFile, {.timedemo = options.timedemo, .faults = options.faults});
    // The recording is opened where the player stands, before the game moves to its folder.
    std::unique_ptr<SessionRecorder> recorder;
    if (options.recordFile) {
        recorder = OpenRecording(*options.recordFile);
        if (!recorder) {
            std::cerr << "vyrex: cannot write " << *options.recordFile << "\n";
            return 1;
        }
    }
    // Before the welcome screen, so a game without its data says so and ends at once.
    if (!EnterPlayFolder(ProgramFolder(), SettingsFromEnvironment(), std::cerr)) return 1;
    // A screenshot or save killed in an earlier session may have left its temporary file here.
    RemoveStaleTemporaryFiles(".");
    return Play(std::move(recorder), options.faults);
}
