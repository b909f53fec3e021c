// A console script file as load puts it into the console's lines, each line cut into its word slots.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/check/findings.h"
#include "app/check/scratch_game.h"
#include "console/interpreter.h"

namespace vyrex {

// A line's word slots as the interpreter holds them, each with the byte of the line it began at;
// the slots the interpreter moves about (if, loop) keep where their words came from.
struct SlotWords {
    WordSlots slots;
    std::array<size_t, kWordSlots> starts{};
    int64_t fileLine = 0;
    size_t lineLength = 0;

    bool Has(int slot) const { return !slots[static_cast<size_t>(slot)].empty(); }
    const std::string& operator[](int slot) const { return slots[static_cast<size_t>(slot)]; }
    // Where a slot's word stands; an empty slot stands just past the end of the line.
    Place PlaceOf(int slot) const;
    // The slots from `first` on moved down to slot `to`, as if moves a command into place.
    SlotWords Shifted(int first, int to) const;
};

// The command an if runs when its condition holds: the words after a single comparison and its
// then, or the three after a joined one.
SlotWords IfCommandWords(const SlotWords& words);

// Named apart from the input script's ScriptLine: the checker links the runner, and one name for
// two types is two layouts under one constructor.
struct LoadedLine {
    int64_t fileLine = 0;
    int bufferLine = 0;
    std::string text;
    LineSplit split;
    SlotWords words;
};

struct LoadedScript {
    // The console lines and the markers as load left them, for the game's own label search.
    std::unique_ptr<ScratchGame> scratch;
    std::vector<LoadedLine> lines;
    // The console lines load set the markers to; nothing when no line holds the word.
    std::optional<int> startLine, endLine;
    bool dropped = false;  // the file holds more lines than the console has room for

    // The line of the file at a console line, or nothing when the file did not fill it.
    const LoadedLine* AtConsoleLine(int line) const;
    int64_t FileLineOf(int consoleLine) const;
};

// The file's bytes loaded from the console's first line, as `load` typed there loads them.
LoadedScript LoadScript(std::string_view bytes);

}  // namespace vyrex
