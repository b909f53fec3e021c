// Placeholders so the programs link while the shell is written; each goes when its routine lands.
#include "shell/game.h"
#include "shell/shell.h"

const std::vector<std::string>& WelcomeText() { static const std::vector<std::string> none; return none; }
void StartUp(Game&) {}
void MainLoop(Game&) {}
void RunFrame(Game&) {}
void RunGuardedFrame(Game&) {}
void OnRuntimeError(Game&) {}
float ReadClock(Game& g) { return static_cast<float>(g.platform.Seconds()); }
