// vyrex: the game in a real window, optionally recording the session as a headless input script.
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/play_folder.h"
#include "platform/machine.h"
#include "platform/sdl/program_folder.h"
#include "platform/sdl/sdl_platform.h"
#include "shell/game.h"
#include "shell/main_loop.h"
#include "shell/runtime_fault.h"
#include "shell/startup.h"

namespace {

struct Options {
    std::optional<std::string> recordFile;
    std::optional<int> exitNow;  // --help, --version or a usage error
};

void PrintUsage(std::ostream& out) {
    out << "Usage: vyrex [--record FILE]\n"
           "Fly Vyrex Flight 3d in a window.\n\n"
           "  --record FILE  write the session as an input script for vyrex-headless\n"
           "  --help         show this help and exit\n"
           "  --version      show the version and exit\n\n"
           "The game runs in the current folder when it holds level.3dl; otherwise in\n"
           "$VYREX_HOME, else $XDG_DATA_HOME/vyrex, else ~/.local/share/vyrex, where it\n"
           "copies each shipped data file that is missing.\n";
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
        } else {
            options.exitNow = UsageError("unknown argument '" + arg + "'");
        }
        if (options.exitNow) return options;
    }
    return options;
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
    try {
        StartUp(g);
    } catch (const RuntimeFault& fault) {
        std::cerr << fault.what() << "\n";
        if (!fault.detail.empty()) std::cerr << fault.detail << "\n";
        return 1;
    }
    MainLoop(g);
    platform.EndSession();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseOptions(argc, argv);
    if (options.exitNow) return *options.exitNow;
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
    return Play(std::move(recorder));
}
