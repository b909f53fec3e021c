// How long a script plays: its clock where its last frame ends, read from its lines without running it.
#pragma once
#include <string_view>

namespace vyrex {

// The clock as the runner would leave it after every frames line, at the runner's own steps;
// a line that does not read counts for nothing (the run stops there and says why).
double ScriptLength(std::string_view script);

}  // namespace vyrex
