// The command interpreter: the line buffer's indices, a line split into word slots and dispatched.
#pragma once
#include <cstdint>
#include <string>

#include "records/console_state.h"

namespace vyrex {

struct Game;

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
