// Levels of one's own in the web page: one made of an upload or a drop, and the folder each flight starts in.
#include "app/page_levels.h"

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "app/levels/level_names.h"
#include "app/levels/new_level.h"

namespace vyrex {

namespace fs = std::filesystem;

std::string MakePageLevel(const std::string& from, std::string& errors) {
    std::ostringstream out;
    try {
        const fs::path levels = fs::path(kPagePlayFolder) / kLevelsFolder;
        // The page's zip reader has unpacked an archive into a folder already: no zip reaches here.
        const NewLevel made = MakeNewLevel(from, levels, fs::path(kPageShippedData), out, {});
        errors.clear();
        return made.name;
    } catch (const std::runtime_error& e) {
        errors = out.str() + "No level was made: " + e.what() + ".";
        return "";
    }
}

std::string PageLevelFolder(const std::string& name) {
    if (name.empty()) return kPagePlayFolder;
    if (!IsLevelName(name)) return "";
    const fs::path folder = fs::path(kPagePlayFolder) / kLevelsFolder / name;
    std::error_code ec;
    return fs::is_regular_file(folder / "level.3dl", ec) ? folder.string() : "";
}

}  // namespace vyrex
