// The comment lines a recording begins with: what flew it, when, on which level's files, with which options.
#pragma once
#include <array>
#include <ctime>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace vyrex {

// The files that make the level a flight is flown on, in the order the header names them.
inline constexpr std::array<const char*, 3> kLevelFiles = {"level.3dl", "nship.3dl", "pal256.pal"};

// The hash a level file that cannot be read is given.
inline constexpr const char* kUnreadableFile = "missing";

// One of kLevelFiles and the SHA-256 of its bytes in lower-case hex; "missing" when it cannot be read.
struct LevelFileHash {
    std::string file;
    std::string sha256;
    bool operator==(const LevelFileHash&) const = default;
};

// The header's lines, each "# ..." and ended by a line end: the program that flew it and the
// version, the date (UTC), the level's name, the hash of each level file and the options that
// shape the flight.
std::string RecordingHeader(std::string_view program, const std::vector<LevelFileHash>& level, int fps,
                            std::time_t when);

// The level hashes a script's leading comment lines give; none for a script not recorded so.
// Reads only the comments at the script's start.
std::vector<LevelFileHash> RecordedLevel(std::istream& script);

// True when the script names no level, or every file it names hashes as it did.
bool SameLevel(const std::vector<LevelFileHash>& recorded, const std::vector<LevelFileHash>& here);

}  // namespace vyrex
