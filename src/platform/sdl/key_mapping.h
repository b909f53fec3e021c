// SDL keys as the PC keyboard sent them: set-1 make and break bytes, and keyboard-buffer entries.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vyrex {

// The bytes the keyboard sends for a press or a release; empty for a key the PC keyboard lacks.
// Grey keys come without their E0h prefix: it only ever cleared entry 60h, which no key sets.
std::vector<uint8_t> KeyboardBytes(SDL_Scancode scancode, bool pressed);
// What the keyboard buffer receives for a key press that is not text: the editing keys as their
// character, the extended keys as "\0" + scan code; "" for every other key (text comes as text).
std::string BufferEntryForKey(SDL_Scancode scancode, uint16_t modifiers);

}  // namespace vyrex
