// Where the installed game keeps the data it ships: found from the program's own folder.
#pragma once
#include <filesystem>
#include <optional>
#include <vector>

namespace vyrex {

// The file whose presence marks a folder as holding the game's data.
inline constexpr const char* kLevelFileName = "level.3dl";

// The folders that may hold the shipped data, in the order they are tried: the install
// layout's data folder (../share/games/vyrex beside bin), then a data folder beside the program,
// as in a build folder.
std::vector<std::filesystem::path> ShippedDataCandidates(const std::filesystem::path& programFolder);

// The first candidate that holds the level, or nothing.
std::optional<std::filesystem::path> FindShippedData(const std::vector<std::filesystem::path>& candidates);

// The shipped data of the program running, found from its own folder; nothing when the system
// does not tell where the program lies.
std::optional<std::filesystem::path> FindShippedDataOfThisProgram();

}  // namespace vyrex
