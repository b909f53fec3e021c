// Flight keys the player moved: the chosen key reaches the game as the game's own code, the old
// key does nothing, and the console's typing is never remapped.
#include <SDL.h>
#include <gtest/gtest.h>

#include "app/runner/state_dump.h"
#include "window_game.h"

namespace vyrex {

namespace {

WindowSettings Moved() {
    WindowSettings settings;
    for (size_t i = 0; i < kFlightKeys.size(); ++i) {
        const std::string setting = kFlightKeys[i].setting;
        if (setting == "thrust") settings.keys[i] = std::string("Q");
        if (setting == "left") settings.keys[i] = std::string("J");
        if (setting == "console") settings.keys[i] = std::string("F1");
    }
    return settings;
}

class RemappedKeysTest : public ::testing::Test, public WindowGame {
protected:
    RemappedKeysTest() : WindowGame(Moved()) {}
};

}  // namespace

TEST_F(RemappedKeysTest, TheChosenKeyIsTheGamesOwnCodeAndTheOldKeyIsSilent) {
    Record("moved.txt");
    StartWithAKey();
    PushKey(SDL_SCANCODE_Q, true);
    PushKey(SDL_SCANCODE_J, true);
    Frames(4);
    EXPECT_EQ(g().keyboard.keydown[0x1E], 1);
    EXPECT_EQ(g().keyboard.keydown[0x4B], 1);
    EXPECT_EQ(g().keyboard.keydown[0x10], 0);  // Q's own code never arrives
    EXPECT_GT(g().state.movespeed, 0.0f);
    EXPECT_GT(g().state.thetarate, 0.0f);
    PushKey(SDL_SCANCODE_Q, false);
    PushKey(SDL_SCANCODE_J, false);
    PushKey(SDL_SCANCODE_A, true);
    PushKey(SDL_SCANCODE_LEFT, true);
    PushKey(SDL_SCANCODE_GRAVE, true);
    Frames(2);
    EXPECT_EQ(g().keyboard.keydown[0x1E], 0);
    EXPECT_EQ(g().keyboard.keydown[0x4B], 0);
    EXPECT_EQ(g().console.open, 0);
    PushKey(SDL_SCANCODE_A, false);
    PushKey(SDL_SCANCODE_LEFT, false);
    PushKey(SDL_SCANCODE_GRAVE, false);

    PushKey(SDL_SCANCODE_F1, true);
    Frames(2);
    ASSERT_EQ(g().console.open, 1);
    PushKey(SDL_SCANCODE_F1, false);
    Frames(8);
    // Typed text is what the keys typed, the moved ones included.
    for (const auto& [key, text] : {std::pair{SDL_SCANCODE_Q, "q"}, {SDL_SCANCODE_A, "a"}, {SDL_SCANCODE_J, "j"}}) {
        Press(key, text);
        Frames(3);  // read at one flip, handed to the console in the frame after
    }
    EXPECT_EQ(g().console.lines[6], "qaj");
    Press(SDL_SCANCODE_ESCAPE);
    Frames(12);
    EXPECT_EQ(g().console.open, 0);

    const std::string replayed = Replay("moved.txt");
    EXPECT_EQ(replayed, StateDump(g()));
    EXPECT_NE(folder.Read("moved.txt").find("\ndown 1E\ndown 4B\n"), std::string::npos) << folder.Read("moved.txt");
}

}  // namespace vyrex
