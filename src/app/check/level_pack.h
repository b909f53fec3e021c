// vyrex-check --pack: a level folder's own files, checked, written into a zip another player drops in.
#pragma once
#include <ostream>
#include <string>

namespace vyrex {

// Checks the level in folder as start-up would read it and, when start-up would take it, writes
// NAME.zip in the working folder, NAME being the level folder's name: each of the level's own
// files (LevelOwnFiles) as NAME/PATH. Prints the findings to out and what went wrong to err.
// kCheckClean once written, kCheckFoundErrors for a level with errors or a zip that could not be
// written, kCheckUsageError for a folder that is no level.
int PackLevel(const std::string& folder, std::ostream& out, std::ostream& err);

}  // namespace vyrex
