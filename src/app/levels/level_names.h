// The names of the levels in levels/: which a player may give, and the one a dropped level takes.
#pragma once
#include <string>
#include <string_view>

namespace vyrex {

// The folder, inside the play folder, that holds the levels of one's own.
inline constexpr const char* kLevelsFolder = "levels";

// A name that stands for one folder inside levels/: not empty, not "." or "..", no '/' or NUL.
bool IsLevelName(std::string_view name);

// The name a level made from a dropped file or folder takes from it: control characters made '_',
// leading dots left out (those names are the programs' own temporaries), cut to kLevelNameBytes
// without splitting a character; "level" when nothing is left.
std::string LevelNameFrom(std::string_view raw);
inline constexpr size_t kLevelNameBytes = 64;

// The names tried in turn for a new level of that name: "gate", then "gate 2", "gate 3", ...
std::string NumberedName(const std::string& name, int number);

}  // namespace vyrex
