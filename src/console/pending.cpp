// Placeholders so the game links while the console is written; each goes when its routine lands.
#include "console/console.h"
#include "shell/game.h"

void OpenConsole(Game&) {}
void ConsoleKeyHandler(Game&, const std::string&) {}
void DrawConsole(Game&) {}
void StartScript(Game&) {}
void ContinueScript(Game&) {}
std::string StatusLineText(const Game&) { return {}; }
