// A level started as the game starts it, in a scratch folder of its files, to the first frame it shows.
#include "app/check/level_start.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>

#include "app/check/data_items.h"
#include "app/runner/input_script.h"
#include "fault/runtime_fault.h"
#include "shell/main_loop.h"
#include "shell/startup.h"

namespace vyrex {

namespace fs = std::filesystem;

namespace {

constexpr const char* kLevelName = "level.3dl";
constexpr const char* kPaletteName = "pal256.pal";
constexpr const char* kShipName = "nship.3dl";
// The first frame draws the world; the second frame's flip shows it.
constexpr int kFramesToFirstView = 2;

// A folder of its own under the system's temporary folder, gone with this.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string name = (fs::temp_directory_path() / "vyrex-check-XXXXXX").string();
        errno = 0;
        if (!mkdtemp(name.data())) throw RuntimeFault("Cannot make a scratch folder", SystemMessage(errno));
        path_ = name;
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// A file the level lacks stays out of the folder, so start-up reports it as it would.
void CopyInto(const fs::path& from, const fs::path& to) {
    if (from.empty()) return;
    std::error_code ec;
    fs::copy_file(from, to, ec);
    if (ec) throw RuntimeFault("Cannot copy " + from.string(), ec.message());
}

std::pair<fs::path, bool> BesideOrShipped(const fs::path& folder, const char* name,
                                          const std::optional<fs::path>& shipped) {
    std::error_code ec;
    if (fs::exists(folder / name, ec)) return {folder / name, true};
    if (shipped && fs::is_regular_file(*shipped / name, ec)) return {*shipped / name, false};
    return {{}, false};
}

}  // namespace

LevelFiles FindLevelFiles(const std::string& level, const std::optional<fs::path>& shipped) {
    std::error_code ec;
    LevelFiles files;
    files.level = fs::is_directory(level, ec) ? fs::path(level) / kLevelName : fs::path(level);
    const fs::path folder = files.level.parent_path().empty() ? fs::path(".") : files.level.parent_path();
    std::tie(files.palette, files.paletteBeside) = BesideOrShipped(folder, kPaletteName, shipped);
    std::tie(files.ship, files.shipBeside) = BesideOrShipped(folder, kShipName, shipped);
    return files;
}

void StartLevel(const LevelFiles& files, StartedLevel& level) {
    const ScratchFolder scratch;
    CopyInto(files.level, scratch.path() / kLevelName);
    CopyInto(files.palette, scratch.path() / kPaletteName);
    CopyInto(files.ship, scratch.path() / kShipName);
    const InFolderOf inScratch((scratch.path() / kLevelName).string());
    Game& g = level.game;
    StartUp(g);
    // The game's units: the camera stands at minus the aircraft's place.
    level.start = {-g.state.dx, -g.state.dy, g.state.theta};
    for (int frame = 1; frame <= kFramesToFirstView && !g.ended; ++frame) {
        RunGuardedFrame(g);
        level.host.SetClock(frame * kDefaultTick);
    }
    level.firstFrame = VisiblePage(g.video);
}

}  // namespace vyrex
