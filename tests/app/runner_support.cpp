// Running input scripts for the runner's tests: in this process, or through the real program.
#include "runner_support.h"

#include <sys/wait.h>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/runner/runner.h"
#include "support/test_support.h"

namespace vyrex {

// Runs one input script and hands back its exit status and both output streams, either by calling
// RunHeadless in this process or by starting the real program through a shell. RunProgram passes
// its data through program.in, program.out and program.err in the current folder and overwrites
// those of an earlier call. Two calls therefore can't share a folder at the same time.
const std::vector<std::string> kDumpedGameFields = {
    "dx",         "dy",        "dz",        "dxspeed",   "dyspeed", "dzspeed",    "theta",       "phi",
    "stheta",     "sphi",      "movespeed", "thetarate", "phirate", "sthetarate", "sphirate",    "speed",
    "per",        "centrex",   "centrey",   "constphi",  "gridon",  "sdx",        "sdy",         "sdz",
    "sortit",     "col",       "var1",      "var2",      "var3",    "var4",       "var1str",     "drawpage",
    "shotcount",  "levelfile", "shipfile",  "keytext",   "steps",   "printx",     "printy",      "printc",
    "accelerate", "speedvar",  "jumpspeed", "adx",       "ady",     "iniy",       "jumpdown",    "ac",
    "eac",        "mac",       "bac",       "inispeed",  "downn",   "levellimit", "levellimit2", "obj",
    "spiker",     "grad",      "zero",      "gravity",   "wall",    "fixfps",     "mouseon",     "lb",
    "rb",
};

namespace {

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

}  // namespace

ScriptRun RunScript(const std::string& script, bool timedemo, bool faults) {
    std::istringstream in(script);
    std::ostringstream out, err;
    ScriptRun run;
    run.status = RunHeadless(in, HeadlessOptions{.timedemo = timedemo, .faults = faults}, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

ScriptRun RunProgram(const std::string& arguments, const std::string& standardInput, int fileBlocks) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the shell opens it.
    std::ofstream("program.in", std::ios::binary) << standardInput;
    // Past the limit a write fails with "File too large"; the signal it also sends is the
    // program's to ignore.
    const std::string limit = fileBlocks > 0 ? "ulimit -f " + std::to_string(fileBlocks) + "; " : "";
    // The arguments stand outside the quotes, so the shell splits them: "a.txt b.txt" arrives as
    // two, an empty string as none.
    const std::string command =
        limit + "'" + VYREX_HEADLESS + "' " + arguments + " < program.in > program.out 2> program.err";
    const int raw = std::system(command.c_str());
    ScriptRun run;
    // std::system gives a wait status, not the exit code: on Linux an exit with 2 arrives as 512.
    // A shell ended by a signal, or never started, gives -1.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadWhole("program.out");
    run.err = ReadWhole("program.err");
    return run;
}

}  // namespace vyrex
