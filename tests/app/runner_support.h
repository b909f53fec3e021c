// Running input scripts for the runner's tests: in this process, or through the real program.
#pragma once
#include <string>
#include <vector>

namespace vyrex {

// The state dump's "game" object as outside tests read it: these fields, in this order. New
// variables may come between them; these may neither go nor change places.
extern const std::vector<std::string> kDumpedGameFields;

struct ScriptRun {
    int status = -1;
    std::string out, err;
};

// Runs script in the current working directory, in this process.
ScriptRun RunScript(const std::string& script, bool timedemo = false, bool faults = false);
// Runs vyrex-headless with arguments in the current working directory, script on standard input.
// With fileBlocks, no file the program writes may grow past that many blocks of 512 bytes, as
// on a disk that is full.
ScriptRun RunProgram(const std::string& arguments, const std::string& standardInput = "", int fileBlocks = 0);

}  // namespace vyrex
