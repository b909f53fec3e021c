// Writes a session as a headless input script, so the headless runner replays it to the same state.
#include "app/runner/session_recorder.h"

#include <array>
#include <cstdio>
#include <fmt/format.h>

namespace vyrex {

namespace {

// Names of the characters that a type line cannot carry plainly (a blank would be lost at the
// end of a line) and of the extended keys, as the script spells them.
std::string CharacterName(uint8_t c) {
    switch (c) {
        case 13: return "enter";
        case 27: return "esc";
        case 8: return "bksp";
        case 9: return "tab";
        case 32: return "space";
        case 96: return "backquote";
        default: return {};
    }
}

std::string ExtendedName(uint8_t scanCode) {
    switch (scanCode) {
        case 72: return "up";
        case 80: return "down";
        case 75: return "left";
        case 77: return "right";
        case 73: return "pgup";
        case 81: return "pgdn";
        case 71: return "home";
        case 79: return "end";
        case 82: return "ins";
        case 83: return "del";
        default: break;
    }
    if (scanCode >= 59 && scanCode <= 68) return std::string(1, 'f').append(std::to_string(scanCode - 58));
    return {};
}

std::string Hex(uint8_t value) {
    std::array<char, 3> text{};
    std::snprintf(text.data(), text.size(), "%02X", value);
    return text.data();
}

// Decided: the shortest text that reads back to the same double.
std::string Seconds(double value) { return fmt::format("{}", value); }

}  // namespace

SessionRecorder::SessionRecorder(std::unique_ptr<std::ostream> out) : out_(std::move(out)) {
    Line("# a session of vyrex, for vyrex-headless");
    Line("tick 0");
}

void SessionRecorder::Clock(double seconds) {
    if (seconds == lastClock_) return;
    lastClock_ = seconds;
    Line("clock " + Seconds(seconds));
}

void SessionRecorder::KeyboardByte(uint8_t byte) {
    Line(((byte & 0x80) ? "up " : "down ") + Hex(byte & 0x7F));
}

void SessionRecorder::BufferEntry(const std::string& entry) {
    if (entry.size() == 2 && entry[0] == '\0') {
        const std::string name = ExtendedName(static_cast<uint8_t>(entry[1]));
        if (!name.empty()) Line("key " + name);
        return;
    }
    if (entry.size() != 1) return;
    const std::string name = CharacterName(static_cast<uint8_t>(entry[0]));
    Line(std::string(name.empty() ? "type " : "key ").append(name.empty() ? entry : name));
}

void SessionRecorder::Mouse(int16_t x, int16_t y, int16_t buttons) {
    Line("mouse " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(buttons));
}

void SessionRecorder::FramesBegun(uint64_t frames) {
    if (frames <= framesWritten_) return;
    Line("frames " + std::to_string(frames - framesWritten_));
    framesWritten_ = frames;
    out_->flush();
}

void SessionRecorder::Line(const std::string& line) { *out_ << line << '\n'; }

}  // namespace vyrex
