// vyrex: the game in a real window with remembered settings, optionally recording the session as a headless input script, or a script played back.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/play_folder.h"
#include "app/runner/escaped_text.h"
#include "app/runner/fault_report.h"
#include "app/runner/runner.h"
#include "app/runner/session_recorder.h"
#include "app/window/playback.h"
#include "app/window/setting_values.h"
#include "app/window/settings_file.h"
#include "app/window/window_captures.h"
#include "app/window/window_options.h"
#include "fault/runtime_fault.h"
#include "platform/machine.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_host.h"
#include "platform/sdl/sdl_window.h"
#include "records/game.h"
#include "shell/main_loop.h"
#include "shell/startup.h"

using namespace vyrex;

namespace fs = std::filesystem;

namespace {

// How many of a settings file's refused lines are named at start; the rest are counted.
constexpr size_t kRefusalsShown = 10;

// The folder the running program's file lies in, as SDL finds it (links followed); none when
// the system does not tell.
std::optional<fs::path> ProgramFolder() {
    const SdlHandle<char> base(SDL_GetBasePath());
    if (!base) return std::nullopt;
    return fs::path(base.get());
}

std::unique_ptr<std::ostream> OpenRecording(const std::string& path) {
    auto out = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::trunc);
    if (!*out) return nullptr;
    return out;
}

// The settings file named on the command line, or the usual one; none when there is no home.
std::optional<std::string> SettingsPath(const WindowOptions& options) {
    // Made whole here: the game moves to its play folder before the settings are written.
    if (options.configFile) return fs::absolute(*options.configFile).string();
    return DefaultSettingsPath();
}

SettingsRead ReadSettingsAt(const std::optional<std::string>& path) {
    if (!path) return {};
    SettingsRead read = ReadSettings(*path);
    const char* outcome =
        read.status == SettingsRead::Status::Unreadable ? "; the defaults are used" : "; the line is left out";
    for (size_t i = 0; i < read.problems.size() && i < kRefusalsShown; ++i)
        std::cerr << "vyrex: " << read.problems[i] << outcome << "\n";
    if (read.problems.size() > kRefusalsShown) {
        std::cerr << "vyrex: " << EscapedText(*path) << ": " << read.problems.size() - kRefusalsShown
                  << " more lines are left out\n";
    }
    return read;
}

void RememberSettings(const std::optional<std::string>& path, const SettingsRead& read, const WindowSettings& atExit) {
    if (!path || !ShouldWrite(read, atExit)) return;
    try {
        const std::string copy = WriteSettings(*path, read, atExit);
        if (!copy.empty()) {
            std::cerr << "vyrex: the settings are saved in " << EscapedText(*path) << "; the file as it was is kept as "
                      << EscapedText(copy) << "\n";
        }
    } catch (const RuntimeFault& fault) {
        std::cerr << "vyrex: settings not saved: " << EscapedText(fault.what()) << ": " << fault.detail << "\n";
    }
}

// Decided: a size given on the command line that the display cannot hold is said to be held,
// and remembered as held; a remembered one is held at every start and kept for a larger display.
void HoldTheGivenSize(const WindowOptions& options, const SdlWindow& window, WindowSettings& started) {
    const WindowPlace& opened = window.asked();
    if (!options.window || (WindowSize{opened.width, opened.height} == *options.window)) return;
    const std::vector<DisplayArea> displays = Displays();
    const auto display = static_cast<size_t>(opened.display);
    const PixelRect usable = display < displays.size() ? displays[display].usable : PixelRect{};
    std::cerr << "vyrex: --window " << WindowSizeText(*options.window) << " does not fit display " << opened.display
              << ", which holds at most " << WindowSizeText({usable.w, usable.h}) << ": the window opens at "
              << WindowSizeText({opened.width, opened.height}) << "\n";
    started.width = opened.width;
    started.height = opened.height;
}

int Play(const WindowOptions& options, const WindowSettings& settings, std::unique_ptr<std::ostream> recording,
         WindowSettings& atExit) {
    SdlHost platform(settings);
    Machine machine(platform);
    auto game = std::make_unique<Game>(machine);
    Game& g = *game;
    if (options.faults) ReportFaults(g, std::cerr);
    platform.WatchLines([&g] { return g.linesDrawn; });
    if (recording) {
        machine.LogInput(std::make_unique<SessionRecorder>(std::move(recording), [&g] { return g.framesBegun; }));
    }
    WindowSettings started = settings;
    if (const SdlWindow* window = platform.window()) HoldTheGivenSize(options, *window, started);
    WindowCaptures captures(kPictureFolder, std::cout, std::cerr);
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
    machine.EndInputLog();
    captures.Finish(platform.Seconds());
    if (const SdlWindow* window = platform.window()) atExit = SettingsAtExit(started, window->asked(), window->Place());
    return 0;
}

// The script is opened where the player stands, before the game moves to its folder.
int Watch(const std::string& path, const HeadlessOptions& options, const WindowSettings& settings) {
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
    return PlayBack(path == "-" ? std::cin : file, options, settings, std::cout, std::cerr);
}

// The game itself, its settings remembered when it ends.
int Fly(const WindowOptions& options, const WindowSettings& settings, WindowSettings& atExit) {
    // The recording is opened where the player stands, before the game moves to its folder.
    std::unique_ptr<std::ostream> recording;
    if (options.recordFile) {
        recording = OpenRecording(*options.recordFile);
        if (!recording) {
            std::cerr << "vyrex: cannot write " << *options.recordFile << "\n";
            return 1;
        }
    }
    // Before the welcome screen, so a game without its data says so and ends at once.
    // Entering the play folder also clears what writers killed in an earlier session left there.
    if (!EnterPlayFolder(ProgramFolder(), SettingsFromEnvironment(), std::cerr)) return 1;
    return Play(options, settings, std::move(recording), atExit);
}

}  // namespace

int main(int argc, char** argv) {
    const WindowOptions options = ParseWindowOptions(argc, argv, std::cout, std::cerr);
    if (options.exitNow) return *options.exitNow;
    const std::optional<std::string> settingsPath = SettingsPath(options);
    const SettingsRead read = ReadSettingsAt(settingsPath);
    WindowSettings settings = read.settings;
    ApplyOptions(options, settings);
    // Watching takes the window's settings and remembers the options given; where its window
    // was moved is not kept. A start that failed remembers nothing.
    WindowSettings atExit = settings;
    const int status = options.playFile
                           ? Watch(*options.playFile, {.timedemo = options.timedemo, .faults = options.faults}, settings)
                           : Fly(options, settings, atExit);
    if (status == 0) RememberSettings(settingsPath, read, atExit);
    return status;
}
