// The real game on the SDL host under the offscreen driver, in a scratch folder with its data.
#include "window_game.h"
#include "app/runner/session_recorder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "shell/main_loop.h"
#include "shell/startup.h"

namespace vyrex {

namespace {

// Set before any SDL host of the test program opens, in whatever order the tests run.
const bool kOffscreen = setenv("SDL_VIDEODRIVER", "offscreen", 1) == 0;

}  // namespace

// Copies the game's data into the scratch folder byte for byte, but does not start the game. The
// line counter is read through game_ at each call, so it gives the current figure.
WindowGame::WindowGame(const WindowSettings& settings) : platform(settings), game_(std::make_unique<Game>(machine)) {
    EXPECT_TRUE(kOffscreen);
    for (const char* name : {"level.3dl", "nship.3dl", "pal256.pal"}) {
        std::ifstream in(FixturePath(std::string("platform/") + name), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        folder.Write(name, bytes.str());
    }
    platform.WatchLines([this] { return game_->linesDrawn; });
}

void WindowGame::StartWithAKey() {
    Press(SDL_SCANCODE_SPACE, " ");
    StartUp(g());
}

// Stops early once the game has ended, so fewer than n frames may run.
void WindowGame::Frames(int n) {
    for (int i = 0; i < n && !g().ended; ++i) RunGuardedFrame(g());
}

// Holds the key down until the console opens, for at most five frames, and only then lets it go.
void WindowGame::OpenConsole() {
    PushKey(SDL_SCANCODE_GRAVE, true);
    for (int i = 0; i < 5 && g().console.open == 0; ++i) Frames(1);
    ASSERT_EQ(g().console.open, 1);
    PushKey(SDL_SCANCODE_GRAVE, false);
}

// Sends each character as its own text event, then runs as many frames as there are characters
// plus three: "help" gets seven.
void WindowGame::TypeLine(const char* text) {
    for (const char* c = text; *c; ++c) PushText(std::string(1, *c).c_str());
    Press(SDL_SCANCODE_RETURN);
    Frames(static_cast<int>(std::strlen(text)) + 3);
}

void WindowGame::Record(const std::string& name) {
    auto out = std::make_unique<std::ofstream>(name, std::ios::binary);
    machine.LogInput(std::make_unique<SessionRecorder>(std::move(out), [this] { return game_->framesBegun; }));
}

// The recording is ended before the dump line is added, so that line comes last and the replay
// writes its state after all the recorded input.
std::string WindowGame::Replay(const std::string& name) {
    machine.EndInputLog();
    std::ofstream(name, std::ios::app) << "dump replayed.json\n";
    EXPECT_EQ(std::system((std::string(VYREX_HEADLESS) + " " + name).c_str()), 0) << folder.Read(name);
    return folder.Read("replayed.json");
}

}  // namespace vyrex
