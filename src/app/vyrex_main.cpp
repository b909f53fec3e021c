// vyrex: the game in a real window, optionally recording the session as a headless input script.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "app/common/fault_report.h"
#include "platform/sdl/sdl_platform.h"
#include "shell/game.h"
#include "shell/runtime_fault.h"
#include "shell/shell.h"
#include "shell/temp_files.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kLevelFile = "level.3dl";

struct Options {
    std::optional<std::string> recordFile;
    bool faults = false;
    std::optional<int> exitNow;  // --help, --version or a usage error
};

void PrintUsage(std::ostream& out) {
    out << "Usage: vyrex [--record FILE] [--faults]\n"
           "Fly Vyrex Flight 3d in a window.\n\n"
           "  --record FILE  write the session as an input script for vyrex-headless\n"
           "  --faults       write each run-time fault to standard error as \"fault: REASON\"\n"
           "  --help         show this help and exit\n"
           "  --version      show the version and exit\n\n"
           "The game runs in the current folder when it holds level.3dl; otherwise in\n"
           "$VYREX_HOME (default ~/.local/share/vyrex), given the shipped data on first run.\n";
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
        } else {
            options.exitNow = UsageError("unknown argument '" + arg + "'");
        }
        if (options.exitNow) return options;
    }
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

int Play(std::unique_ptr<SessionRecorder> recorder, bool faults) {
    SdlPlatform platform;
    auto game = std::make_unique<Game>(platform);
    Game& g = *game;
    if (faults) ReportFaults(g, std::cerr);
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
    EnterWorkingFolder();
    // A screenshot or save killed in an earlier session may have left its temporary file here.
    RemoveStaleTemporaryFiles(".");
    return Play(std::move(recorder), options.faults);
}
