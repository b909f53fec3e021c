// The files a level folder holds of its own: what is packed, copied or watched of it.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace vyrex {

// The folders inside a level that the programs write for the player, never part of the level:
// the window's pictures and what vyrex --play gathered.
inline constexpr const char* kLevelOutputFolders[] = {"screenshots", "played"};

// Every regular file beneath folder, as a path relative to it with '/' between its parts, in
// order of name (std::runtime_error when it cannot be read through). Links are passed over (a
// link, to a file or a folder, is no file of the level), and so are devices, pipes, the output folders above and a writer's temporaries.
std::vector<std::string> LevelOwnFiles(const std::filesystem::path& folder);

// The files start-up reads, in its order: what a level's checking and watching are about. The
// console reads its scripts afresh at every load, so those need no new start.
inline constexpr const char* kStartUpFiles[] = {"console.bmp", "pal256.pal", "level.3dl", "nship.3dl"};

}  // namespace vyrex
