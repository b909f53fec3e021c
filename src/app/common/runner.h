// The headless runner: the real game on the memory platform, driven by an input script.
#pragma once
#include <iosfwd>

inline constexpr int kExitDone = 0;           // the script ran to its end
inline constexpr int kExitFailed = 1;         // start-up failed, or an output file could not be written
inline constexpr int kExitMalformedScript = 2;

// Runs every line of script in the current working directory. With timedemo the last line on
// out is "N frames, S s, F fps". Messages go to err.
int RunHeadless(std::istream& script, bool timedemo, std::ostream& out, std::ostream& err);
