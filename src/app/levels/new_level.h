// A new level in levels/ made of what a player dropped or named: a level folder, a .3dl file or a zip.
#pragma once
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace vyrex {

struct NewLevel {
    std::filesystem::path folder;
    std::string name;
};

// Makes a level of from in a folder of its own inside levels (made when missing): a folder's own
// files (LevelOwnFiles), a .3dl as its level.3dl, or a zip unpacked (UnpackLevelZip); what it
// lacks is copied from shipped when given. The level is checked as start-up reads it, the
// errors printed to out. Only a level start-up would take is put in place, under the name of
// what it was made of, or that name numbered (" 2", " 3", ...) when a level of the name is
// there: no level of the player's is ever replaced. Throws std::runtime_error saying why not,
// having left nothing behind in levels.
NewLevel MakeNewLevel(const std::filesystem::path& from, const std::filesystem::path& levels,
                      const std::optional<std::filesystem::path>& shipped, std::ostream& out);

// Whether path names something a level can be made of: a folder, a .3dl or a .zip file.
bool CanMakeLevelOf(const std::filesystem::path& path);

}  // namespace vyrex
