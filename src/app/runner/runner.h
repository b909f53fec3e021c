// The input-script runner: the real game on a memory host, driven by an input script.
//
// How to use it: the game runs in the current working directory, where its data files are, as
// vyrex-headless runs it. To drive a game from code or a test:
//
//     std::istringstream script("frames 2\ndown 29\nframes 1\nup 29\ntype sortit% 1\nkey enter\n"
//                               "frames 10\ndump d.json\n");
//     HeadlessOptions options;
//     options.faults = true;                      // "fault: frame N: REASON" lines on err
//     const int status = RunHeadless(script, options, std::cout, std::cerr);  // kExitDone, ...
//
// A host that shows the pages (vyrex --play's window) is a MemoryHost of its own passed to
// RunScriptOn. The script's lines are app/runner/input_script.h's; the dump's records are
// app/runner/state_dump.h's. Both are interfaces outside tests rely on.
#pragma once
#include <functional>
#include <iosfwd>
#include <string>

namespace vyrex {

class MemoryHost;
struct Game;

inline constexpr int kExitDone = 0;  // the script ran to its end
inline constexpr int kExitFailed = 1;  // start-up failed, or an output file could not be written
inline constexpr int kExitMalformedScript = 2;

struct HeadlessOptions {
    bool timedemo = false;  // the last line on out is "N frames, S s, F fps"
    bool faults = false;  // each run-time fault as a line "fault: frame N: REASON" on err
    // vyrex --play: a script from anywhere may name no file outside the working folder to write;
    // such a name is a malformed line, and one whose links lead out cannot be written (status 1).
    // vyrex-headless writes where its script says.
    bool namesStayInFolder = false;
    // vyrex-headless: what to add when start-up finds a data file missing ("File not found"):
    // where the game looked and how to get its data. Given the file's name.
    std::function<std::string(const std::string& file)> missingFileAdvice = nullptr;
    // vyrex --play: told of the run's game once it is made, to read what the window shows of it
    // and to report its faults, and of nullptr as it goes.
    std::function<void(Game* game)> onGame = nullptr;
};

// Runs every line of script in the current working directory on host, which may show the pages
// (the window of vyrex --play); a host asked to stop ends the run as the script's end would.
// Messages go to err. afterScript, when given, runs once the script is over, however it ended,
// while host still has its machine: the machine is the run's and goes with it.
int RunScriptOn(std::istream& script, MemoryHost& host, const HeadlessOptions& options, std::ostream& out,
                std::ostream& err, const std::function<void()>& afterScript = {});
// The same on a memory host of its own: vyrex-headless.
int RunHeadless(std::istream& script, const HeadlessOptions& options, std::ostream& out, std::ostream& err);

}  // namespace vyrex
