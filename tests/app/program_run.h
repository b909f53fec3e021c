// The real programs run as a player's shell runs them: own environment, a file-size limit, a time limit.
#pragma once
#include <sys/resource.h>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vyrex {

struct ProgramStart {
    std::vector<std::string> arguments = {};  // the program first
    std::vector<std::string> environment = {};  // NAME=VALUE sets a variable, NAME alone removes it
    std::string standardInput = {};
    // Bytes no file the program writes may grow past (ulimit -f); the signal past it is left
    // as the system has it, so the program must see to it itself.
    std::optional<rlim_t> fileSizeLimit = std::nullopt;
};

struct ProgramEnd {
    int status = -1;  // the exit status, or 128 and the signal that ended it, as a shell says
    std::string out, err;
};

// Runs the program in the current folder, its output through pipes, which no file-size limit
// reaches. A program still running after two minutes is killed with what it started (status 137).
ProgramEnd RunProgramAs(const ProgramStart& start);

// vyrex-headless on the script, from standard input, with the options given before it.
ProgramStart Headless(const std::string& script, std::vector<std::string> options = {});

#ifdef VYREX_WINDOW_PROGRAM
// The window program with a home (home), a play folder (play) and settings (config) of its own in
// folder, on no display.
ProgramStart Window(const std::filesystem::path& folder, std::vector<std::string> arguments = {});
// The same started, and closed at its welcome screen as a desktop closes a window.
ProgramStart WindowToWelcome(const std::filesystem::path& folder, std::vector<std::string> arguments = {});
#endif

}  // namespace vyrex
