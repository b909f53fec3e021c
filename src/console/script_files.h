// save and load: a marked range of the line buffer to a script file and a script file back.
#pragma once
#include <string>
#include <string_view>

namespace vyrex {

struct Game;

void SaveCommand(Game& g);
void LoadCommand(Game& g);

// The name save writes to: eight characters at most, any extension replaced by .txt.
std::string ScriptFileName(const std::string& typed);
// How many lines of a script file load placed, and whether it dropped the rest past line 700.
struct PlacedLines {
    int count = 0;
    bool dropped = false;
};
// A script file's bytes into the lines after the current one, the markers set from them, as
// load puts them.
PlacedLines PlaceLoadedLines(Game& g, std::string_view bytes);

}  // namespace vyrex
