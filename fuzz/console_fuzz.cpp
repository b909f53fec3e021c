// Fuzz target: arbitrary bytes typed into the open console, line by line, with frames between.
#include <string>

#include "console/console.h"
#include "fuzz_support.h"
#include "shell/runtime_fault.h"
#include "shell/shell.h"

namespace {

constexpr int kFramesToOpen = 8;
constexpr int kFramesPerLine = 3;
constexpr int kMostLines = 48;
constexpr double kSecondsPerFrame = 0.3;  // past the default step, so paced scripts move on

// Bytes that would close the console are left out, a slash would let save and load reach
// outside the fuzz folder, and two bytes stand for the paging keys.
std::string KeyFor(unsigned char byte) {
    if (byte == '\n') return "\r";
    if (byte == 1) return std::string{'\0', '\x49'};  // PgUp
    if (byte == 2) return std::string{'\0', '\x51'};  // PgDn
    if (byte == 27 || byte == '`' || byte == '/' || byte == '\\') return "_";
    return std::string(1, static_cast<char>(byte));
}

void RunFrames(FuzzGame& game, int count) {
    for (int i = 0; i < count && !game.g().ended; ++i) {
        game.platform.SetClock(game.platform.Seconds() + kSecondsPerFrame);
        RunGuardedFrame(game.g());
    }
}

// A key handed over as HandleKeys hands it, with the frame's recovery around it.
void Type(Game& g, const std::string& key) {
    try {
        ConsoleKeyHandler(g, key);
    } catch (const RuntimeFault&) {
        OnRuntimeError(g);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EnterFuzzFolder(true);
    FuzzGame game;
    Game& g = game.g();
    StartUp(g);
    OpenConsole(g);
    RunFrames(game, kFramesToOpen);
    int lines = 0;
    for (size_t i = 0; i < size && lines < kMostLines && !g.ended; ++i) {
        const std::string key = KeyFor(data[i]);
        Type(g, key);
        if (key == "\r") {
            ++lines;
            RunFrames(game, kFramesPerLine);
        }
    }
    RunFrames(game, kFramesPerLine);
    return 0;
}
