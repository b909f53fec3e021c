// How long a script plays, and the script up to a frame: read from its lines without running it.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vyrex {

// A line the runner would stop at, numbered from 1, and why.
struct UnreadLine {
    int number = 0;
    std::string reason;
};

struct ScriptMeasure {
    double seconds = 0;  // the clock after the last frames line, at the runner's own steps
    uint64_t frames = 0;  // the frames its frames lines ask for
    std::optional<UnreadLine> firstUnread;
};

// Every line measured at the runner's own steps. A line that does not read counts for nothing and
// the lines after it are measured on, though a run stops there and says why: the first such line
// is kept, so what tells the length can tell that too.
ScriptMeasure MeasureScript(std::string_view script);
// MeasureScript's seconds.
double ScriptLength(std::string_view script);

// The script's lines that run its first frames frames, the last frames line cut to what is left;
// the lines that follow those frames (the input before the next) are not in it.
std::string ScriptUpToFrames(std::string_view script, uint64_t frames);

}  // namespace vyrex
