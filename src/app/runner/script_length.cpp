// How long a script plays, and the script up to a frame: read from its lines without running it.
#include "app/runner/script_length.h"

#include <optional>
#include <sstream>
#include <string>

#include "app/runner/input_script.h"

namespace vyrex {

ScriptMeasure MeasureScript(std::string_view script) {
    std::istringstream lines{std::string(script)};
    ScriptMeasure measure;
    double base = 0, tick = kDefaultTick;
    uint64_t ticks = 0;
    int number = 0;
    for (std::string text; ReadScriptLine(lines, text);) {
        ++number;
        std::optional<ScriptLine> line;
        try {
            line = ParseScriptLine(text);
        } catch (const MalformedLine& malformed) {
            if (!measure.firstUnread) measure.firstUnread = UnreadLine{number, malformed.what()};
            continue;
        }
        if (!line) continue;
        // Counted from the last setting, as the runner counts, so the sum is the runner's to the bit.
        switch (line->command) {
            case ScriptCommand::Frames:
                ticks += line->count;
                measure.frames += line->count;
                break;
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
    measure.seconds = base + static_cast<double>(ticks) * tick;
    return measure;
}

double ScriptLength(std::string_view script) { return MeasureScript(script).seconds; }

std::string ScriptUpToFrames(std::string_view script, uint64_t frames) {
    std::istringstream lines{std::string(script)};
    std::string kept;
    uint64_t run = 0;
    for (std::string text; run < frames && ReadScriptLine(lines, text);) {
        std::optional<ScriptLine> line;
        try {
            line = ParseScriptLine(text);
        } catch (const MalformedLine&) {
            // The run stopped at it: a flight is never taken over past it.
            break;
        }
        if (line && line->command == ScriptCommand::Frames && run + line->count > frames) {
            kept += "frames " + std::to_string(frames - run) + "\n";
            break;
        }
        if (line && line->command == ScriptCommand::Frames) run += line->count;
        kept += text + "\n";
    }
    return kept;
}

}  // namespace vyrex
