// The words of one console script line checked command by command, as DispatchCommand runs them.
#pragma once
#include <filesystem>
#include <optional>

#include "app/check/findings.h"
#include "app/check/script_lines.h"

namespace vyrex {

struct Game;

// What the checks of a line know of the script around it.
struct ScriptFacts {
    std::filesystem::path folder;  // where the script lies, and where the files it names should
    bool opensInput = false;  // a line of it opens a data file for input
    // The console lines a run goes through, from start to before end, when it has both.
    std::optional<std::pair<int, int>> run;
    Game* sandbox = nullptr;  // a game of its own that print's quotes are tried on
};

// A line that is run: its command, or the variable it reads or writes, and the words the
// command reads, an if's own command included.
void CheckCommandWords(const SlotWords& words, int consoleLine, const ScriptFacts& facts, Findings& findings);

}  // namespace vyrex
