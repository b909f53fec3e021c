// Placeholders so the game links while flying is written; each goes when its routine lands.
#include "flight/key_bindings.h"
#include "flight/keyboard.h"
#include "flight/keyboard_table.h"
#include "flight/physics.h"
#include "shell/game.h"

void InstallKeyboardHandler(Game&) {}
void RemoveKeyboardHandler(Game&) {}
int16_t IsKeyDown(const Game&, int16_t) { return 0; }
void KeyboardInterruptHandler(KeyboardTable&, uint8_t) {}
void HandleKeys(Game&) {}
void UpdateAngles(Game&) {}
void FlightStep(Game&) {}
void DampRates(Game&) {}
