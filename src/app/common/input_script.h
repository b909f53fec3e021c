// The headless runner's input script: one command a line, read and checked line by line.
#pragma once
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

enum class ScriptCommand { Frames, Down, Up, Type, Key, Clock, Tick, Mouse, Dump, Shot, Welcome };

struct ScriptLine {
    ScriptCommand command = ScriptCommand::Frames;
    uint64_t count = 0;       // frames
    uint8_t scanCode = 0;     // down, up; the scan code of an extended key
    bool extendedKey = false; // key: code 0 followed by scanCode
    char character = 0;       // key: an ordinary key's character
    std::string text;         // type: the text; dump, shot, welcome: the file
    double seconds = 0;       // clock, tick
    int16_t x = 0, y = 0, buttons = 0;  // mouse
};

// What is wrong with a line, in words; the runner adds the line number.
struct MalformedLine : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The command of one line, or nothing for a blank line or a comment. Checks what the line
// alone shows (names, argument counts, numbers); throws MalformedLine.
std::optional<ScriptLine> ParseScriptLine(std::string_view line);

// The next line of a script, as the runner reads every one: up to its LF, less one CR before
// the LF. False at the end of the input.
bool ReadScriptLine(std::istream& script, std::string& line);
