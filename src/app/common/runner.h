// The headless runner: the real game on the memory platform, driven by an input script.
#pragma once
#include <iosfwd>

inline constexpr int kExitDone = 0;           // the script ran to its end
inline constexpr int kExitFailed = 1;         // start-up failed, or an output file could not be written
inline constexpr int kExitMalformedScript = 2;

struct HeadlessOptions {
    bool timedemo = false;  // the last line on out is "N frames, S s, F fps"
    bool faults = false;    // each run-time fault as a line "fault: REASON" on err
};

// Runs every line of script in the current working directory. Messages go to err.
int RunHeadless(std::istream& script, const HeadlessOptions& options, std::ostream& out, std::ostream& err);
