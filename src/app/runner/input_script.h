// The headless runner's input script: one command a line, read and checked line by line.
#pragma once
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vyrex {

// The clock's step after every frame when the script sets none with tick.
inline constexpr double kDefaultTick = 1.0 / 60.0;

// Gif with the word end as its file is GifEnd.
enum class ScriptCommand { Frames, Down, Up, Type, Key, Clock, Tick, Mouse, Dump, Shot, Welcome, Gif, GifEnd };

// The word that starts each command's line; the manual page lists the same words.
struct ScriptCommandWord {
    std::string_view word;
    ScriptCommand command;
};
inline constexpr ScriptCommandWord kScriptCommandWords[] = {
    {"frames", ScriptCommand::Frames}, {"down", ScriptCommand::Down},       {"up", ScriptCommand::Up},
    {"type", ScriptCommand::Type},     {"key", ScriptCommand::Key},         {"clock", ScriptCommand::Clock},
    {"tick", ScriptCommand::Tick},     {"mouse", ScriptCommand::Mouse},     {"dump", ScriptCommand::Dump},
    {"shot", ScriptCommand::Shot},     {"welcome", ScriptCommand::Welcome}, {"gif", ScriptCommand::Gif}};

// The names the key command takes: an ordinary key by its character, an extended key as
// code 0 and its scan code.
struct ScriptKeyName {
    std::string_view name;
    bool extended;
    uint8_t code;
};
inline constexpr ScriptKeyName kScriptKeyNames[] = {
    {"enter", false, 13},     {"esc", false, 27}, {"bksp", false, 8}, {"tab", false, 9},  {"space", false, 32},
    {"backquote", false, 96}, {"up", true, 72},   {"down", true, 80}, {"left", true, 75}, {"right", true, 77},
    {"pgup", true, 73},       {"pgdn", true, 81}, {"home", true, 71}, {"end", true, 79},  {"ins", true, 82},
    {"del", true, 83},        {"f1", true, 59},   {"f2", true, 60},   {"f3", true, 61},   {"f4", true, 62},
    {"f5", true, 63},         {"f6", true, 64},   {"f7", true, 65},   {"f8", true, 66},   {"f9", true, 67},
    {"f10", true, 68}};

struct ScriptLine {
    ScriptCommand command = ScriptCommand::Frames;
    uint64_t count = 0;  // frames
    uint8_t scanCode = 0;  // down, up; the scan code of an extended key
    bool extendedKey = false;  // key: code 0 followed by scanCode
    char character = 0;  // key: an ordinary key's character
    std::string text;  // type: the text; dump, shot, welcome, gif: the file
    double seconds = 0;  // clock, tick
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

}  // namespace vyrex
