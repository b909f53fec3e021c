// Opening the console and the keys it takes while open: typing, paging, Enter, closing.
#pragma once
#include <string>

namespace vyrex {

struct Game;

void OpenConsole(Game& g);
void ConsoleKeyHandler(Game& g, const std::string& key);

}  // namespace vyrex
