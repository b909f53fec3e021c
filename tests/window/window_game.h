// The real game on the SDL host under the offscreen driver, in a scratch folder with its data.
#pragma once
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/machine.h"
#include "platform/sdl/sdl_host.h"
#include "platform/sdl/window_settings.h"
#include "pushed_events.h"
#include "records/game.h"
#include "support/test_support.h"

namespace vyrex {

// A scratch folder with the level, the ship and the palette, and the game on a window there.
class WindowGame {
public:
    explicit WindowGame(const WindowSettings& settings = {});

    void StartWithAKey();
    void Frames(int n);
    // Opens the console with the key left of 1 and waits until it takes typed keys.
    void OpenConsole();
    void TypeLine(const char* text);
    // Records the session from here on into the folder's file of that name.
    void Record(const std::string& name);
    // Ends the recording and replays it headless: the dump the replay ends with.
    std::string Replay(const std::string& name);
    Game& g() { return *game_; }

    ScratchFolder folder;
    SdlHost platform;
    Machine machine{platform};

private:
    std::unique_ptr<Game> game_;
};

}  // namespace vyrex
