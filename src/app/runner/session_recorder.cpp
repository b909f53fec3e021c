// Writes a session as a headless input script from what the machine routed, so the headless runner replays it to the same state.
#include "app/runner/session_recorder.h"

#include <fmt/format.h>

#include <string_view>

#include "app/runner/input_script.h"

namespace vyrex {

namespace {

// The key line's name of a buffer entry: a character a type line cannot carry plainly (a blank
// would be lost at the end of a line) or an extended key; "" for none.
std::string_view KeyName(bool extended, uint8_t code) {
    for (const ScriptKeyName& key : kScriptKeyNames) {
        if (key.extended == extended && key.code == code) return key.name;
    }
    return {};
}

// Decided: the shortest text that reads back to the same double.
std::string Seconds(double value) { return fmt::format("{}", value); }

}  // namespace

SessionRecorder::SessionRecorder(std::unique_ptr<std::ostream> out, std::function<uint64_t()> framesBegun,
                                 const std::string& header)
    : out_(std::move(out)), framesBegun_(std::move(framesBegun)) {
    Line("# a session of vyrex, for vyrex-headless");
    *out_ << header;
    Line("tick 0");
    out_->flush();
}

void SessionRecorder::Clock(double seconds) {
    if (seconds == lastClock_) return;
    lastClock_ = seconds;
    Line("clock " + Seconds(seconds));
}

void SessionRecorder::KeyboardByte(uint8_t byte) {
    Line(fmt::format("{} {:02X}", (byte & 0x80) ? "up" : "down", byte & 0x7F));
}

void SessionRecorder::BufferEntry(const std::string& entry) {
    const bool extended = entry.size() == 2 && entry[0] == '\0';
    if (!extended && entry.size() != 1) return;
    const std::string_view name = KeyName(extended, static_cast<uint8_t>(entry.back()));
    if (!name.empty()) Line(std::string("key ").append(name));
    // An extended key the input script has no name for has no line that delivers it.
    else if (!extended) Line("type " + entry);
}

void SessionRecorder::Mouse(int16_t x, int16_t y, int16_t buttons) {
    Line(fmt::format("mouse {} {} {}", x, y, buttons));
}

// Decided: the close that ends a session records no line of its own: the script has none.
void SessionRecorder::End() {
    WriteFrames();
    out_->flush();
}

void SessionRecorder::WriteFrames() {
    const uint64_t frames = framesBegun_();
    if (frames <= framesWritten_) return;
    Line("frames " + std::to_string(frames - framesWritten_));
    framesWritten_ = frames;
    out_->flush();
}

void SessionRecorder::Line(const std::string& line) { *out_ << line << '\n'; }

}  // namespace vyrex
