// The console's file names stay inside the game's folder: save, load and open refuse the others.
#pragma once
#include <string>
#include <string_view>

namespace vyrex {

// False for a name that starts at the root, or whose path, taken part by part from the working
// folder, goes above it at any point ("a/../../b"). Symbolic links are not looked at.
bool StaysInWorkingFolder(std::string_view name);

// Unless the name stays, a RuntimeFault with the message failure (what cannot be done) and the
// reason "the name reaches outside the game's folder".
void RequireInWorkingFolder(const std::string& name, const std::string& failure);

}  // namespace vyrex
