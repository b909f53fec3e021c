// How long a script plays: its clock where its last frame ends, read from its lines without running it.
#include "app/window/script_length.h"

#include <optional>
#include <sstream>
#include <string>

#include "app/runner/input_script.h"

namespace vyrex {

namespace {

// The runner's step when the script sets none.
constexpr double kDefaultTick = 1.0 / 60.0;

}  // namespace

double ScriptLength(std::string_view script) {
    std::istringstream lines{std::string(script)};
    double base = 0, tick = kDefaultTick;
    uint64_t ticks = 0;
    for (std::string text; ReadScriptLine(lines, text);) {
        std::optional<ScriptLine> line;
        try {
            line = ParseScriptLine(text);
        } catch (const MalformedLine&) {
            continue;
        }
        if (!line) continue;
        // Counted from the last setting, as the runner counts, so the sum is the runner's to the bit.
        switch (line->command) {
            case ScriptCommand::Frames: ticks += line->count; break;
            case ScriptCommand::Clock:
                base = line->seconds;
                ticks = 0;
                break;
            case ScriptCommand::Tick:
                base += static_cast<double>(ticks) * tick;
                tick = line->seconds;
                ticks = 0;
                break;
            default: break;
        }
    }
    return base + static_cast<double>(ticks) * tick;
}

}  // namespace vyrex
