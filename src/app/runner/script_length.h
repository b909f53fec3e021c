// How long a script plays, and the script up to a frame: read from its lines without running it.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vyrex {

// The clock as the runner would leave it after every frames line, at the runner's own steps;
// a line that does not read counts for nothing (the run stops there and says why).
double ScriptLength(std::string_view script);

// The script's lines that run its first frames frames, the last frames line cut to what is left;
// the lines that follow those frames (the input before the next) are not in it.
std::string ScriptUpToFrames(std::string_view script, uint64_t frames);

}  // namespace vyrex
