// The keyboard handler: a table of held keys fed with set-1 make and break codes.
#include "flight/keyboard.h"

#include "records/game.h"
#include "records/keyboard_table.h"

namespace vyrex {

namespace {

constexpr uint8_t kReleaseBit = 0x80;
constexpr uint8_t kScanCodeMask = 0x7F;

}  // namespace

void InstallKeyboardHandler(Game& g) {
    if (g.keyboard.installed == 1) return;
    // Every key starts up, even one held right now: it reads down again at its next make code.
    g.keyboard.keydown.fill(0);
    g.machine.HookKeyboard([&table = g.keyboard](uint8_t byte) { KeyboardInterruptHandler(table, byte); });
    g.keyboard.installed = 1;
}

void RemoveKeyboardHandler(Game& g) {
    if (g.keyboard.installed == 0) return;
    g.machine.UnhookKeyboard();
    g.keyboard.installed = 0;
}

int16_t IsKeyDown(const Game& g, int16_t scanCode) {
    // Decided: no key sends a code outside the table, so such a code is never down.
    if (scanCode < 0 || scanCode >= static_cast<int16_t>(g.keyboard.keydown.size())) return 0;
    return g.keyboard.keydown[static_cast<size_t>(scanCode)];
}

void KeyboardInterruptHandler(KeyboardTable& table, uint8_t byte) {
    // Kept: the prefixes E0h and E1h land in entries 60h and 61h as releases; grey keys thereby share
    // the entries of their keypad twins.
    table.keydown[byte & kScanCodeMask] = (byte & kReleaseBit) == 0 ? 1 : 0;
}

}  // namespace vyrex
