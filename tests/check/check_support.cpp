// The checker's tests: vyrex-check and vyrex-headless run as a player runs them, in a folder of the test's.
#include "check/check_support.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vyrex {

namespace fs = std::filesystem;

namespace {

// The console opens on line 6, where `load` is typed; the file's lines follow it.
constexpr int kLoadLine = 6;
constexpr int kFramesPerSecond = 60;

std::string ReadWhole(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

ProgramEnd RunCheck(const std::vector<std::string>& arguments) {
    std::vector<std::string> line{VYREX_CHECK};
    line.insert(line.end(), arguments.begin(), arguments.end());
    return RunProgramAs({.arguments = line});
}

void AddShippedData() {
    for (const fs::directory_entry& entry : fs::directory_iterator(VYREX_DATA)) {
        const fs::path here = entry.path().filename();
        if (!fs::exists(here)) fs::copy_file(entry.path(), here);
    }
}

int ConsoleLineOf(int fileLine) { return kLoadLine + fileLine; }

GameRun RunScriptInGame(const std::string& name, int lines, double seconds) {
    std::string script = "frames 1\ndown 29\nframes 1\nup 29\nframes 10\n";
    script += "type load " + name.substr(0, name.size() - 4) + "\nkey enter\nframes 2\n";
    for (int k = 0; k < lines; ++k) script += "key pgdn\nframes 1\n";
    script += "type run\nkey enter\n";
    script += "frames " + std::to_string(std::lround(seconds * kFramesPerSecond)) + "\ndump game.json\n";
    GameRun run;
    run.end = RunProgramAs(Headless(script, {"--faults"}));
    run.dump = ParseJson(ReadWhole("game.json"));
    return run;
}

}  // namespace vyrex
