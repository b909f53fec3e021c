// The command interpreter: the line buffer's indices, a line split into word slots and dispatched.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "records/console_state.h"

namespace vyrex {

struct Game;

using WordSlots = std::array<std::string, kWordSlots>;

// What a command's row asks of the slots after its word before it is taken.
enum class CommandNeeds { Nothing, Slot1, NoSlot1, Slots1To5 };

struct CommandRow {
    std::string_view word;
    CommandNeeds needs;
    void (*run)(Game&);
};

// The commands in the order the dispatcher compares them.
std::span<const CommandRow> Commands();
// The row DispatchCommand runs for these slots, or nullptr for a variable access.
const CommandRow* MatchingCommand(const WordSlots& words);

// A line cut at blanks as the word slots take it: where each word stands (from 0), where the
// line is cut when it is split, and whether it is run (its last word found a slot).
struct WordPlace {
    size_t start = 0;
    size_t length = 0;
};
struct LineSplit {
    std::array<WordPlace, kWordSlots> words{};
    size_t count = 0;
    size_t cut = 0;
    bool runs = false;
};
LineSplit SplitLine(std::string_view line);

// Line indices are kept inside the buffer, whatever value a script or a key makes of them:
// the index moved into 0..kLastConsoleLine.
int16_t ClampLine(int index);
// The line at index, or an empty line for an index outside the buffer.
const std::string& LineText(const ConsoleState& console, int index);
// The current line, with current first brought back inside the buffer.
std::string& CurrentLine(ConsoleState& console);

// Runs the current line as a command and puts it back afterwards; current is not advanced.
void ExecuteLine(Game& g);
void ClearWords(Game& g);
// Splits the current line into the word slots and dispatches it when its last word found a slot.
void SplitAndExecute(Game& g);
// Runs the command in the word slots; a line with no command word is a variable access.
void DispatchCommand(Game& g);
// No command word: a name with a value, a name = expression, or a name alone to show it.
void VariableAccess(Game& g);

}  // namespace vyrex
