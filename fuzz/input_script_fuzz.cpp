// Fuzz target: arbitrary bytes as a vyrex-headless input script, read line by line, then run
// with a small frame budget.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner/input_script.h"
#include "app/runner/runner.h"
#include "fuzz_support.h"

namespace vyrex {

namespace {

constexpr uint64_t kMostFramesPerLine = 3;
constexpr size_t kMostLines = 64;

// The lines as the runner reads them, without a slash that could let a typed save or load
// reach outside the fuzz folder.
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    std::istringstream in{std::string(text)};
    std::string line;
    while (lines.size() < kMostLines && ReadScriptLine(in, line)) {
        std::replace(line.begin(), line.end(), '/', '_');
        std::replace(line.begin(), line.end(), '\\', '_');
        lines.push_back(line);
    }
    return lines;
}

// The line as it is run: fewer frames and the output files by fixed names in the fuzz folder.
// Empty when malformed.
std::optional<std::string> Bounded(const std::string& line) {
    std::optional<ScriptLine> parsed;
    try {
        parsed = ParseScriptLine(line);
    } catch (const MalformedLine&) {
        return std::nullopt;
    }
    if (!parsed) return line;
    switch (parsed->command) {
        case ScriptCommand::Frames: return "frames " + std::to_string(std::min(parsed->count, kMostFramesPerLine));
        case ScriptCommand::Dump: return std::string("dump out.json");
        case ScriptCommand::Shot: return std::string("shot out.bmp");
        case ScriptCommand::Welcome: return std::string("welcome welcome.bmp");
        case ScriptCommand::Down:
        case ScriptCommand::Up:
            if (parsed->scanCode < 1 || parsed->scanCode > 0x7F) __builtin_trap();
            return line;
        default: return line;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EnterFuzzFolder(true);
    std::string script;
    bool malformed = false;
    // Each line ends in CR LF, so the runner's reader gives it back exactly, a CR of its own included.
    for (const std::string& line : Lines(AsText(data, size))) {
        const std::optional<std::string> bounded = Bounded(line);
        if (!bounded) {
            malformed = true;
            script += line + "\r\n";
            break;
        }
        script += *bounded + "\r\n";
    }
    std::istringstream in(script);
    std::ostringstream out, err;
    const int status = RunHeadless(in, HeadlessOptions{.timedemo = false, .faults = true}, out, err);
    // A line the reader refuses stops the run with 2; otherwise the script ran (0) or the
    // runner refused a line by what came before it (2). The shipped data always starts.
    if (malformed ? status != kExitMalformedScript : status == kExitFailed) __builtin_trap();
    return 0;
}

}  // namespace vyrex
