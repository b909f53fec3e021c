// What the console shows: its rows and its status line, composed apart from their drawing.
#pragma once
#include <string>

struct Game;

inline constexpr int kConsoleRows = 7;

// Row 1 to 7 as DrawConsole paints it: ":" and the line, the cursor on row 7, from viewStart on.
std::string ConsoleRowText(const Game& g, int row);
