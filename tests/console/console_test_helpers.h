// Helpers of the console tests: keys as the keyboard buffer hands them over, and lines run at once.
#pragma once
#include <cstdint>
#include <string>

#include "console/console_keys.h"
#include "console/interpreter.h"
#include "fault/runtime_fault.h"
#include "records/game.h"

namespace vyrex {

inline std::string ExtendedKey(uint8_t scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }
inline const std::string kEnterKey = "\r";
inline const std::string kBackspaceKey = "\b";
inline const std::string kEscapeKey = "\x1b";
inline const std::string kPageUpKey = ExtendedKey(73);
inline const std::string kPageDownKey = ExtendedKey(81);

inline void TypeKeys(Game& g, const std::string& text) {
    for (char c : text) ConsoleKeyHandler(g, std::string(1, c));
}

// Types the line on the current line and presses Enter, as a player would.
inline void Submit(Game& g, const std::string& line) {
    TypeKeys(g, line);
    ConsoleKeyHandler(g, kEnterKey);
}

// Puts the text on the current line and executes it without advancing current.
inline void RunLine(Game& g, const std::string& line) {
    g.console.lines[static_cast<size_t>(g.console.current)] = line;
    ExecuteLine(g);
}

}  // namespace vyrex
