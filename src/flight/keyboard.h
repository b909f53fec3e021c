// The keyboard handler: a table of held keys fed with set-1 make and break codes.
#pragma once
#include <cstdint>

namespace vyrex {

struct Game;
struct KeyboardTable;

void InstallKeyboardHandler(Game& g);
void RemoveKeyboardHandler(Game& g);
int16_t IsKeyDown(const Game& g, int16_t scanCode);
// Hooked to the machine's keyboard port: every byte the keyboard sends while the handler is installed.
void KeyboardInterruptHandler(KeyboardTable& table, uint8_t byte);

}  // namespace vyrex
