// DrawConsole: the drop-down animation, the seven rows and the status line, drawn every frame.
#pragma once
#include <string>

namespace vyrex {

struct Game;

inline constexpr int kConsoleRows = 7;
// Text rows of the open console; the status line shows only at this height.
inline constexpr float kConsoleFullHeight = 8;

void DrawConsole(Game& g);
// Row 1 to 7 as DrawConsole paints it: ":" and the line, the cursor on row 7, from viewStart on.
std::string ConsoleRowText(const Game& g, int row);
// The status line as its rule composes it from the word slots and resultValue; "" when none applies.
std::string StatusLineText(const Game& g);

}  // namespace vyrex
