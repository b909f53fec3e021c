// The console's commands, each run by DispatchCommand once its word and further condition match.
#pragma once

struct Game;

void GosubCommand(Game& g);
void ReturnCommand(Game& g);
void PrintCommand(Game& g);
void SaveCommand(Game& g);
void LoadCommand(Game& g);
void IfCommand(Game& g);
void LoopCommand(Game& g);
void LineCommand(Game& g);
void OpenCommand(Game& g);
void InputCommand(Game& g);
// No command word: a name with a value, a name = expression, or a name alone to show it.
void VariableAccess(Game& g);
