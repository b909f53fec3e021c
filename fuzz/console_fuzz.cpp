// Fuzz target: arbitrary bytes typed into the open console, line by line, with frames between.
#include <string>

#include "console/console_keys.h"
#include "fault/runtime_fault.h"
#include "fuzz_support.h"
#include "shell/main_loop.h"
#include "shell/startup.h"

namespace vyrex {

namespace {

constexpr int kScriptStepsPerLine = 3;
constexpr int kLinesPerFrame = 8;  // whole frames cost much more than script steps
constexpr int kMostLines = 48;
constexpr double kSecondsPerStep = 0.3;  // past the default step, so paced scripts move on

// Bytes that would close the console are left out, a slash would let save and load reach
// outside the fuzz folder, and two bytes stand for the paging keys.
std::string KeyFor(unsigned char byte) {
    if (byte == '\n') return "\r";
    if (byte == 1) return std::string{'\0', '\x49'};  // PgUp
    if (byte == 2) return std::string{'\0', '\x51'};  // PgDn
    if (byte == 27 || byte == '`' || byte == '/' || byte == '\\') return "_";
    return std::string(1, static_cast<char>(byte));
}

void AdvanceClock(FuzzGame& game) { game.platform.SetClock(game.machine.Seconds() + kSecondsPerStep); }

void RunFrames(FuzzGame& game, int count) {
    for (int i = 0; i < count && !game.g().ended; ++i) {
        AdvanceClock(game);
        RunGuardedFrame(game.g());
    }
}

// The frame's steps 2 and 3 alone, with the frame's recovery: a requested run starts, a due step runs.
void StepScripts(FuzzGame& game, int count) {
    Game& g = game.g();
    for (int i = 0; i < count; ++i) {
        AdvanceClock(game);
        try {
            RunScriptSteps(g);
        } catch (const RuntimeFault&) {
            OnRuntimeError(g);
        }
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
    // Keys reach the console from the frame it opens; its animation runs in the frames below.
    OpenConsole(g);
    int lines = 0;
    for (size_t i = 0; i < size && lines < kMostLines && !g.ended; ++i) {
        const std::string key = KeyFor(data[i]);
        Type(g, key);
        if (key != "\r") continue;
        ++lines;
        StepScripts(game, kScriptStepsPerLine);
        if (lines % kLinesPerFrame == 0) RunFrames(game, 1);
    }
    // The values the lines left behind reach the renderer.
    RunFrames(game, 2);
    return 0;
}

}  // namespace vyrex
