// A window nobody can see: no pictures drawn, the flight going on at its rate, or waiting with its
// clock held where the player chose so.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "pushed_events.h"
#include "window_game.h"

namespace vyrex {

namespace {

uint32_t RestoreLater(uint32_t, void*) {
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    return 0;
}

}  // namespace

TEST(HiddenWindow, NothingIsDrawnWhileMinimisedOrHiddenAndTheFlightGoesOn) {
    for (const SDL_WindowEventID away : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN}) {
        const SDL_WindowEventID back =
            away == SDL_WINDOWEVENT_HIDDEN ? SDL_WINDOWEVENT_SHOWN : SDL_WINDOWEVENT_RESTORED;
        WindowGame game;
        game.StartWithAKey();
        game.Frames(3);
        const SdlWindow& window = *game.platform.window();
        ASSERT_TRUE(window.Seen());
        PushWindowEvent(away);
        game.Frames(1);  // the flip that hears of it
        EXPECT_FALSE(window.Seen());
        const uint64_t presents = window.presents(), frames = game.g().framesBegun;
        const double clock = game.platform.Seconds();
        game.Frames(30);
        EXPECT_EQ(window.presents(), presents) << away;
        EXPECT_EQ(game.g().framesBegun, frames + 30) << away;
        // Thirty frames at 60 a second: the game's own rate, not faster for drawing nothing.
        EXPECT_GE(game.platform.Seconds() - clock, 0.45) << away;
        PushWindowEvent(back);
        game.Frames(3);
        EXPECT_TRUE(window.Seen());
        EXPECT_GT(window.presents(), presents) << away;
    }
}

TEST(HiddenWindow, APlayerWhoChoseSoFindsTheFlightWaitingWithItsClockHeld) {
    WindowSettings settings;
    settings.pauseWhenHidden = true;
    WindowGame game(settings);
    game.StartWithAKey();
    game.Frames(3);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    game.Frames(1);
    const SDL_TimerID timer = SDL_AddTimer(500, RestoreLater, nullptr);
    ASSERT_NE(timer, 0) << SDL_GetError();
    const uint64_t presents = game.platform.window()->presents(), frames = game.g().framesBegun;
    const double clock = game.platform.Seconds();
    const uint64_t started = SDL_GetTicks64();
    game.Frames(1);  // its flip waits until the window is back
    EXPECT_GE(SDL_GetTicks64() - started, 500u);
    EXPECT_EQ(game.g().framesBegun, frames + 1);
    EXPECT_EQ(game.platform.window()->presents(), presents);
    EXPECT_LT(game.platform.Seconds() - clock, 0.25);
    game.Frames(3);
    EXPECT_GT(game.platform.window()->presents(), presents);
}

}  // namespace vyrex
