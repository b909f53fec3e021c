// The SHA-256 of each of the level's files in the working folder, for a recording's header.
#pragma once
#include <vector>

#include "app/runner/recording_header.h"

namespace vyrex {

// The hashes of kLevelFiles in the current folder, kUnreadableFile for a file that cannot be read.
std::vector<LevelFileHash> HashLevelFiles();

}  // namespace vyrex
