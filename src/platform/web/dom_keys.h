// Browser keys as the PC keyboard sent them: KeyboardEvent.code to set-1 bytes, .key to buffer entries.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vyrex {

// The bytes the keyboard sends for a press or a release of the key at a KeyboardEvent.code
// position; empty for a key the PC keyboard lacks. Grey keys come without their E0h prefix,
// as in the window program: it only ever cleared entry 60h, which no key sets.
std::vector<uint8_t> SetOneBytesForCode(std::string_view code, bool pressed);

// What the keyboard buffer receives for a KeyboardEvent.key that is not text: the editing keys
// as their character, the extended keys as "\0" + scan code; "" for anything else.
std::string BufferEntryForKey(std::string_view key);

// The code-page-437 characters a KeyboardEvent.key types: a single printable character, unless
// Ctrl, Alt or Meta makes it a shortcut (Ctrl and Alt together are AltGr on some systems).
std::string TypedByKey(std::string_view key, bool ctrl, bool alt, bool meta);

}  // namespace vyrex
