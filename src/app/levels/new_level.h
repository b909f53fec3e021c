// A new level in levels/ made of what a player dropped or named: a level folder, a .3dl file or a zip.
#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace vyrex {

struct NewLevel {
    std::filesystem::path folder;
    std::string name;
};

// Unpacks the zip archive into the empty folder into; the name of its one top folder, or "".
using ZipUnpacker = std::function<std::string(const std::filesystem::path& archive, const std::filesystem::path& into)>;

// Makes a level of from in a folder of its own inside levels (made when missing): a folder's own
// files (LevelOwnFiles), a .3dl as its level.3dl, or a zip unpacked by unpackZip (the window's
// UnpackLevelZip; the page reads zips itself and hands over a folder, so it gives none); what it
// lacks is copied from shipped when given. The level is checked as start-up reads it, the
// errors printed to out. Only a level start-up would take is put in place, under the name of
// what it was made of, or that name numbered (" 2", " 3", ...) when a level of the name is
// there: no level of the player's is ever replaced. Throws std::runtime_error saying why not,
// having left nothing behind in levels.
NewLevel MakeNewLevel(const std::filesystem::path& from, const std::filesystem::path& levels,
                      const std::optional<std::filesystem::path>& shipped, std::ostream& out,
                      const ZipUnpacker& unpackZip);

}  // namespace vyrex
