// vyrex: the game in a real window with remembered settings, optionally recording the session as a headless input script, or a script played back.
#include <cerrno>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/levels/level_choice.h"
#include "app/play_folder.h"
#include "app/runner/fault_report.h"
#include "app/runner/recording_header.h"
#include "app/runner/runner.h"
#include "app/runner/session_recorder.h"
#include "app/shipped_data.h"
#include "app/window/hang_up.h"
#include "app/window/level_hashes.h"
#include "app/window/level_session.h"
#include "app/window/playback.h"
#include "app/window/recording_file.h"
#include "app/window/setting_values.h"
#include "app/window/settings_file.h"
#include "app/window/variable_watch.h"
#include "app/window/window_captures.h"
#include "app/window/window_options.h"
#include "fault/message_text.h"
#include "fault/runtime_fault.h"
#include "platform/machine.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_host.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/unseen_messages.h"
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

// The recording writes through file, which outlives it and tells at the end whether every line got there.
std::unique_ptr<std::ostream> OpenRecording(const std::string& path, RecordingFile& file) {
    if (const std::string why = file.Open(path); !why.empty()) {
        std::cerr << "vyrex: cannot write " << EscapedText(path) << ": " << why << "\n";
        return nullptr;
    }
    return std::make_unique<std::ostream>(&file);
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
    if (!ShouldWrite(read, atExit)) return;
    // Mended: settings with nowhere to go are said to be lost, no longer dropped without a word.
    if (!path) {
        std::cerr << "vyrex: settings not saved: neither HOME nor an absolute XDG_CONFIG_HOME is set\n";
        return;
    }
    try {
        const std::string copy = WriteSettings(*path, read, atExit);
        if (!copy.empty()) {
            std::cerr << "vyrex: the settings are saved in " << EscapedText(*path) << "; the file as it was is kept as "
                      << EscapedText(copy) << "\n";
        }
    } catch (const RuntimeFault& fault) {
        std::cerr << "vyrex: settings not saved: " << EscapedText(fault.Reason()) << "\n";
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

// The shipped data the levels are filled from, when the program can tell where it is.
std::optional<fs::path> ShippedData() {
    const std::optional<fs::path> folder = ProgramFolder();
    return folder ? FindShippedData(ShippedDataCandidates(*folder)) : std::nullopt;
}

// --level: the level entered, found from where the player started; 0, or the status to end with.
int EnterGivenLevel(const std::optional<std::string>& given, const fs::path& startedIn, LevelSession& levels) {
    if (!given) return 0;
    const LevelChoice choice = ChooseLevel(*given, startedIn, fs::current_path(), ShippedData(), std::cerr);
    if (!choice.level) {
        std::cerr << "vyrex: " << EscapedText(choice.error) << "\n";
        return choice.status;
    }
    return levels.Enter(*choice.level) ? 0 : 1;
}

// One flight on the host, from the welcome to the end; the level session may end it early for a new start.
int Flight(const WindowOptions& options, const WindowSettings& settings, std::unique_ptr<std::ostream> recording,
           SdlHost& platform, LevelSession& levels) {
    Machine machine(platform);
    auto game = std::make_unique<Game>(machine);
    Game& g = *game;
    if (options.faults) ReportFaults(g, std::cerr);
    platform.WatchLines([&g] { return g.linesDrawn; });
    // The watch reads the game through the console's own lookup, for each picture presented.
    if (const std::vector<std::string> names = ReadWatchList(settings.watchVars).names; !names.empty())
        platform.WatchVariables([&g, names] { return WatchLines(g.state, names); });
    if (recording) {
        const std::string header = RecordingHeader("vyrex", HashLevelFiles(), settings.fps, std::time(nullptr));
        machine.LogInput(std::make_unique<SessionRecorder>(
            std::move(recording), [&g] { return g.framesBegun; }, header));
        platform.ShowRecording(true);
    }
    WindowCaptures captures(kPictureFolder, std::cout, std::cerr);
    platform.WatchFlips([&](const FrameView& shown, double seconds, const CaptureRequests& asked) {
        captures.AtFlip(shown, seconds, asked);
        platform.ShowCapturing(captures.animating());
        levels.AtFlip(platform);
    });
    try {
        StartUp(g);
    } catch (const RuntimeFault& fault) {
        // The detail may quote a data file's bytes.
        std::cerr << EscapedText(fault.what()) << "\n";
        if (!fault.detail.empty()) std::cerr << EscapedText(fault.detail) << "\n";
        return 1;
    }
    MainLoop(g);
    machine.EndInputLog();
    platform.ShowRecording(false);
    captures.Finish(platform.Seconds());
    platform.WatchFlips({});
    platform.WatchLines({});
    platform.WatchVariables({});
    return 0;
}

int Play(const WindowOptions& options, const WindowSettings& settings, std::unique_ptr<std::ostream> recording,
         WindowSettings& atExit, LevelSession& levels) {
    SdlHost platform(settings);
    EndOnHangUp();
    platform.NameLevel(levels.Name());
    WindowSettings started = settings;
    if (const SdlWindow* window = platform.window()) HoldTheGivenSize(options, *window, started);
    int status = Flight(options, settings, std::move(recording), platform, levels);
    while (status == 0 && levels.StartAgain(platform)) status = Flight(options, settings, nullptr, platform, levels);
    if (const SdlWindow* window = platform.window()) atExit = SettingsAtExit(started, window->asked(), window->Place());
    return status;
}

// The script is opened where the player stands, before the game moves to its folder.
int Watch(const std::string& path, const HeadlessOptions& options, const WindowSettings& settings,
          const std::optional<std::string>& recordFile, const std::optional<std::string>& level) {
    std::optional<std::string> recordAt;
    if (recordFile) recordAt = fs::absolute(*recordFile).string();
    std::ifstream file;
    if (path != "-") {
        errno = 0;
        file.open(path, std::ios::binary);
        const std::string why = file ? "it is a folder" : SystemMessage(errno);
        // A folder opens as a stream that reads nothing, which would pass for an empty script.
        std::error_code ec;
        if (!file || fs::is_directory(path, ec)) {
            std::cerr << "vyrex: cannot open the script " << EscapedText(path) << (why.empty() ? "" : ": " + why)
                      << "\n";
            return kExitMalformedScript;
        }
    }
    const fs::path startedIn = fs::current_path();
    if (!EnterPlayFolder(ProgramFolder(), SettingsFromEnvironment(), std::cerr)) return kExitFailed;
    LevelSession levels(ShippedData(), false, true, std::cerr);
    if (const int refused = EnterGivenLevel(level, startedIn, levels)) return refused;
    // A pipe is read whole, so the header can be read and the script still played from its first line.
    const bool seekable = path != "-" && file.tellg() != -1;
    std::stringstream piped;
    if (!seekable) piped << (path == "-" ? std::cin.rdbuf() : file.rdbuf());
    std::istream& script = seekable ? static_cast<std::istream&>(file) : piped;
    if (!SameLevel(RecordedLevel(script), HashLevelFiles()))
        std::cerr << "vyrex: " << EscapedText(path) << " was recorded on another level: it may not replay the same\n";
    script.clear();
    script.seekg(0);
    // A flight taken over is recorded where the player named it, though it is flown in the copy.
    RecordingFile taken;
    TakeOverRecording record;
    if (recordAt) {
        record = [&] {
            std::unique_ptr<std::ostream> recording = OpenRecording(*recordAt, taken);
            if (recording) *recording << RecordingHeader("vyrex", HashLevelFiles(), settings.fps, std::time(nullptr));
            return recording;
        };
    }
    const int status = PlayBack(script, path, options, settings, std::cout, std::cerr, record);
    if (const std::string why = taken.Close(); !why.empty())
        std::cerr << "vyrex: the recording " << EscapedText(*recordFile) << " is cut short: " << why << "\n";
    return status;
}

// The game itself, its settings remembered when it ends.
int Fly(const WindowOptions& options, const WindowSettings& settings, WindowSettings& atExit) {
    // The recording is opened where the player stands, before the game moves to its folder.
    RecordingFile file;
    std::unique_ptr<std::ostream> recording;
    if (options.recordFile) {
        recording = OpenRecording(*options.recordFile, file);
        if (!recording) return 1;
    }
    // Before the welcome screen, so a game without its data says so and ends at once.
    // Entering the play folder also clears what writers killed in an earlier session left there.
    const fs::path startedIn = fs::current_path();
    if (!EnterPlayFolder(ProgramFolder(), SettingsFromEnvironment(), std::cerr)) return 1;
    LevelSession levels(ShippedData(), options.watchLevel, options.recordFile.has_value(), std::cerr);
    if (const int refused = EnterGivenLevel(options.level, startedIn, levels)) return refused;
    const int status = Play(options, settings, std::move(recording), atExit, levels);
    // Mended: as with a picture, a recording cut short is told and the game's status stays its own.
    if (const std::string why = file.Close(); !why.empty())
        std::cerr << "vyrex: the recording " << EscapedText(*options.recordFile) << " is cut short: " << why << "\n";
    return status;
}

// The program, its exit status returned.
int Run(int argc, char** argv) {
    const WindowOptions options = ParseWindowOptions(argc, argv, std::cout, std::cerr);
    if (options.exitNow) return *options.exitNow;
    const std::optional<std::string> settingsPath = SettingsPath(options);
    if (settingsPath) RemoveKilledSettingsWriters(*settingsPath);
    const SettingsRead read = ReadSettingsAt(settingsPath);
    WindowSettings settings = read.settings;
    ApplyOptions(options, settings);
    // Decided: watching takes the window's settings and remembers the options given; where its window
    // was moved is not kept. A start that failed remembers nothing.
    WindowSettings atExit = settings;
    const int status = options.playFile
                           ? Watch(*options.playFile, {.timedemo = options.timedemo, .faults = options.faults},
                                   settings, options.recordFile, options.level)
                           : Fly(options, settings, atExit);
    // Decided: only a start that ran remembers its settings, and only when they changed or were missing.
    if (status == 0) RememberSettings(settingsPath, read, atExit);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // A file-size limit (ulimit -f) then fails the write as a full disk does, instead of ending
    // the game and its flight.
    std::signal(SIGXFSZ, SIG_IGN);
    // Started from a menu, nobody reads standard error: what stops the game is shown in a box too.
    UnseenMessages unseen(std::cerr);
    return unseen.Ending(Run(argc, argv));
}
