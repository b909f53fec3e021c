// The watch of console variables: the names --watch-vars and watch_vars give, checked, and their lines as the console shows the values.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "records/game_state.h"

namespace vyrex {

// The names of a list such as "speed!,theta!,dz!", each read as the console reads a word
// (blanks around it dropped); an empty item is none. problem names the first name the console
// cannot read a number from, its bytes escaped, and what it may have meant.
struct WatchedNames {
    std::vector<std::string> names;
    std::string problem;
};
WatchedNames ReadWatchList(std::string_view list);
// The list as the settings file writes it back: the names joined by commas.
std::string WatchListText(const std::vector<std::string>& names);

// One line a name: the name, then the value the console reads for it in the form print shows
// it, the values in one column.
std::vector<std::string> WatchLines(const GameState& state, const std::vector<std::string>& names);

}  // namespace vyrex
