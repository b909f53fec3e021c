// vyrex --level NAME|PATH: the level folder the window program plays, found or made.
#include "app/levels/level_choice.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "app/levels/level_names.h"
#include "fault/message_text.h"

namespace vyrex {

namespace fs = std::filesystem;

namespace {

// Turns the word given by the player into a folder holding level.3dl, or into a refusal with a
// status and a message. A bare name is tried in the levels folder first, then as a path from the
// starting folder, which may lead to a level folder or a .3dl file. For a .3dl file, a level made
// earlier from the same bytes is reused before a new one is made.
LevelChoice Refused(int status, const std::string& error) { return {std::nullopt, status, error}; }

// The error code keeps a missing or unreadable path from throwing: it simply counts as no level.
bool HoldsLevel(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder, ec) && fs::is_regular_file(folder / "level.3dl", ec);
}

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The level made of this same .3dl before, under its name or a numbered one.
std::optional<NewLevel> MadeBefore(const fs::path& file, const fs::path& levels) {
    const std::string name = LevelNameFrom(file.stem().string());
    const std::string bytes = Bytes(file);
    for (int number = 1;; ++number) {
        const fs::path folder = levels / NumberedName(name, number);
        std::error_code ec;
        // The search ends at the first number with nothing there, so a match beyond a gap is not
        // found. symlink_status makes a dangling link count as taken.
        if (!fs::exists(fs::symlink_status(folder, ec))) return std::nullopt;
        if (HoldsLevel(folder) && Bytes(folder / "level.3dl") == bytes) return NewLevel{folder, NumberedName(name, number)};
    }
}

LevelChoice FromFile(const fs::path& file, const fs::path& levels, const std::optional<fs::path>& shipped,
                     std::ostream& out) {
    if (const std::optional<NewLevel> before = MadeBefore(file, levels)) return {before, 0, {}};
    try {
        return {MakeNewLevel(file, levels, shipped, out), 0, {}};
    } catch (const std::runtime_error& e) {
        // Filesystem errors derive from runtime_error too, so they also become a refusal.
        return Refused(kLevelRefused, "no level made of " + file.string() + ": " + e.what());
    }
}

}  // namespace

LevelChoice ChooseLevel(const std::string& given, const fs::path& startedIn, const fs::path& playFolder,
                        const std::optional<fs::path>& shipped, std::ostream& out) {
    const fs::path levels = playFolder / kLevelsFolder;
    // Decided: a name is a level of levels/ first, and only then a path from where the game was started.
    const bool path = given.find('/') != std::string::npos;
    // Any slash makes the word a path; without one it must be a valid level name, even if a folder
    // here is called that.
    if (!path && !IsLevelName(given))
        return Refused(kLevelNotFound, Quoted(given) + " names no level: write ./ or ../ for a folder by its path");
    if (!path && HoldsLevel(levels / given)) return {NewLevel{levels / given, given}, 0, {}};
    // An absolute path replaces startedIn altogether; a relative one is joined and tidied, so ../b
    // from /home/a gives /home/b.
    const fs::path at = (startedIn / given).lexically_normal();
    std::error_code ec;
    if (fs::is_directory(at, ec)) {
        if (!HoldsLevel(at)) return Refused(kLevelNotFound, at.string() + " holds no level.3dl, so it is no level");
        // Made canonical so that the last part is a real name: for ./ the joined path ends in a
        // slash and its filename would be empty.
        const fs::path folder = fs::weakly_canonical(at, ec);
        return {NewLevel{folder, folder.filename().string()}, 0, {}};
    }
    // The extension is compared exactly, so .3DL is not accepted.
    if (fs::is_regular_file(at, ec) && at.extension() == ".3dl") return FromFile(at, levels, shipped, out);
    if (path) return Refused(kLevelNotFound, at.string() + " is neither a level folder nor a .3dl file");
    return Refused(kLevelNotFound, "no level is called " + Quoted(given) + ": there is no " + (levels / given).string() +
                                       " holding level.3dl, nor a folder or .3dl file of that name here");
}

}  // namespace vyrex
