// vyrex --level NAME|PATH: the level folder the window program plays, found or made.
#pragma once
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "app/levels/new_level.h"

namespace vyrex {

inline constexpr int kLevelNotFound = 2;  // a name no level has, or a path to no level
inline constexpr int kLevelRefused = 1;  // a .3dl that start-up would refuse

struct LevelChoice {
    std::optional<NewLevel> level;
    int status = 0;  // when there is no level
    std::string error;
};

// given is a NAME of playFolder's levels/ when it holds no '/' and that level is there; else a
// PATH from startedIn: a folder holding level.3dl is played where it is, a lone .3dl becomes the
// level of its name in levels/ (the one made of the same bytes before, or a new one, numbered
// when the name is taken). "", "." and ".." are no names; write "./" for the folder itself.
LevelChoice ChooseLevel(const std::string& given, const std::filesystem::path& startedIn,
                        const std::filesystem::path& playFolder, const std::optional<std::filesystem::path>& shipped,
                        std::ostream& out);

}  // namespace vyrex
