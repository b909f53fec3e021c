// vyrex: the game in a real window, with remembered settings, optionally recording the session as a headless input script.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "app/window/settings_file.h"
#include "app/window/settings_path.h"
#include "app/window/window_options.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sdl_window.h"
#include "shell/game.h"
#include "shell/runtime_fault.h"
#include "shell/shell.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kLevelFile = "level.3dl";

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

// The settings file named on the command line, or the usual one; none when there is no home.
std::optional<std::string> SettingsPath(const WindowOptions& options) {
    // Made whole here: the game moves to its own folder before the settings are written.
    if (options.configFile) return fs::absolute(*options.configFile).string();
    return DefaultSettingsPath();
}

SettingsRead ReadSettingsAt(const std::optional<std::string>& path) {
    if (!path) return {};
    SettingsRead read = ReadSettings(*path);
    if (read.status == SettingsRead::Status::Broken) std::cerr << "vyrex: " << read.problem << "; the defaults are used\n";
    return read;
}

void RememberSettings(const std::optional<std::string>& path, const SettingsRead& read, const WindowSettings& atExit) {
    if (!path || !ShouldWrite(read, atExit)) return;
    try {
        WriteSettings(*path, atExit);
    } catch (const RuntimeFault& fault) {
        std::cerr << "vyrex: settings not saved: " << fault.what() << ": " << fault.detail << "\n";
    }
}

int Play(const WindowSettings& settings, std::unique_ptr<SessionRecorder> recorder, WindowSettings& atExit) {
    SdlPlatform platform(settings);
    auto game = std::make_unique<Game>(platform);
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
    if (const SdlWindow* window = platform.window()) atExit = SettingsAtExit(settings, window->asked(), window->Place());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const WindowOptions options = ParseWindowOptions(argc, argv, std::cout, std::cerr);
    if (options.exitNow) return *options.exitNow;
    const std::optional<std::string> settingsPath = SettingsPath(options);
    const SettingsRead read = ReadSettingsAt(settingsPath);
    WindowSettings settings = read.settings;
    ApplyOptions(options, settings);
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
    WindowSettings atExit = settings;
    const int status = Play(settings, std::move(recorder), atExit);
    RememberSettings(settingsPath, read, atExit);
    return status;
}
