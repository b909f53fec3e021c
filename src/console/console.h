// The console's entry points used by the rest of the game.
#pragma once
#include <string>

struct Game;

void OpenConsole(Game& g);
void ConsoleKeyHandler(Game& g, const std::string& key);
void DrawConsole(Game& g);
void StartScript(Game& g);
void ContinueScript(Game& g);
// The status line as its rule composes it from the word slots and resultValue; "" when none applies.
std::string StatusLineText(const Game& g);
