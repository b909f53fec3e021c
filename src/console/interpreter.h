// The command interpreter: a line split into word slots and dispatched to its command.
#pragma once

namespace vyrex {

struct Game;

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
