// Virtual gamepads through SDL's game-controller support: plugged in, pressed, swung, pulled and
// unplugged, they come out as the game's make and break codes.
#include "platform/sdl/gamepads.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace vyrex {

namespace {

using Changes = std::vector<KeyChange>;

// Holds what one test needs: the Gamepads under test, the virtual joysticks and a clock moved by
// hand. The helpers change a virtual pad's state and pump, so a change travels through SDL's event
// queue into Handle, and they return the key changes that came out. GoogleTest makes a new fixture
// object for each test, so held keys and joystick numbers start afresh.
class GamepadsTest : public ::testing::Test {
protected:
    // SDL reads this variable when it starts video, so it is set before any fixture object exists.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    // A pad of the standard layout, which SDL gives a controller mapping of its own.
    int Attach() {
        // The last argument asks for no hats; the D-pad is among the controller buttons.
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        EXPECT_GE(index, 0) << SDL_GetError();
        Pump();
        // SDL finds a joystick by instance id only once it is open, so the pump above must first
        // deliver the pad's arrival to Handle.
        joysticks.push_back(SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index)));
        return index;
    }
    // Everything the events since the last pump changed.
    Changes Pump() {
        Changes all;
        SDL_Event e;
        SDL_PumpEvents();
        while (SDL_PollEvent(&e)) {
            for (const KeyChange& c : pads.Handle(e, now)) all.push_back(c);
        }
        return all;
    }
    Changes Button(size_t pad, SDL_GameControllerButton button, bool down) {
        // Pads are numbered in the order they were attached. Entries are never removed, so a
        // detached pad keeps its number and its pointer must not be used again.
        SDL_JoystickSetVirtualButton(joysticks[pad], button, down);
        return Pump();
    }
    Changes Axis(size_t pad, SDL_GameControllerAxis axis, int16_t value) {
        SDL_JoystickSetVirtualAxis(joysticks[pad], axis, value);
        return Pump();
    }

    Gamepads pads{25};
    std::vector<SDL_Joystick*> joysticks;
    // Handed to Handle with each event; a test advances it to let time pass without waiting.
    uint64_t now = 1000;
};

}  // namespace

TEST_F(GamepadsTest, ButtonsSticksAndTriggersComeOutAsTheGameCodes) {
    Attach();
    ASSERT_EQ(pads.count(), 1u);
    struct Case {
        SDL_GameControllerButton button;
        uint8_t code;
    };
    const Case buttons[] = {
        {SDL_CONTROLLER_BUTTON_A, 0x1E},         {SDL_CONTROLLER_BUTTON_B, 0x2C},
        {SDL_CONTROLLER_BUTTON_Y, 0x22},         {SDL_CONTROLLER_BUTTON_BACK, 0x29},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, 0x48},   {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0x50},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0x4B}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0x4D},
    };
    for (const Case& c : buttons) {
        // The whole list is compared, so a press must give one make and nothing else, and letting
        // go one break.
        EXPECT_EQ(Button(0, c.button, true), (Changes{{c.code, true}})) << int{c.code};
        EXPECT_EQ(Button(0, c.button, false), (Changes{{c.code, false}})) << int{c.code};
    }
    EXPECT_EQ(Button(0, SDL_CONTROLLER_BUTTON_X, true), Changes{});  // west does nothing

    EXPECT_EQ(Axis(0, SDL_CONTROLLER_AXIS_LEFTX, -32768), (Changes{{0x4B, true}}));
    // Swung across without a stop in the middle, the stick lets go of left before it presses
    // right, so the two are never held together.
    EXPECT_EQ(Axis(0, SDL_CONTROLLER_AXIS_LEFTX, 32767), (Changes{{0x4B, false}, {0x4D, true}}));
    EXPECT_EQ(Axis(0, SDL_CONTROLLER_AXIS_LEFTX, 4000), (Changes{{0x4D, false}}));  // inside the dead zone
    EXPECT_EQ(Axis(0, SDL_CONTROLLER_AXIS_LEFTY, -32768), (Changes{{0x48, true}}));
    EXPECT_EQ(Axis(0, SDL_CONTROLLER_AXIS_LEFTY, 0), (Changes{{0x48, false}}));
    EXPECT_EQ(Axis(0, SDL_CONTROLLER_AXIS_RIGHTX, 32767), Changes{});  // the right stick does nothing
    // A virtual trigger's whole range is -32768 (at rest) to 32767 (pulled).
    EXPECT_EQ(Axis(0, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767), (Changes{{0x1E, true}}));
    // The right trigger is still pulled here, so only the left one's code may come out. The
    // triggers send the same codes as buttons A and B.
    EXPECT_EQ(Axis(0, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767), (Changes{{0x2C, true}}));
    EXPECT_EQ(Axis(0, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768), (Changes{{0x1E, false}}));
}

TEST_F(GamepadsTest, StartHeldASecondIsEscape) {
    Attach();
    EXPECT_EQ(Button(0, SDL_CONTROLLER_BUTTON_START, true), Changes{});
    // The press was handled at 1000: at 1999 nothing comes yet, at 2000 Escape goes down. Letting
    // go of Start then gives its break.
    now += 999;
    EXPECT_EQ(pads.Tick(now), Changes{});
    now += 1;
    EXPECT_EQ(pads.Tick(now), (Changes{{0x01, true}}));
    EXPECT_EQ(Button(0, SDL_CONTROLLER_BUTTON_START, false), (Changes{{0x01, false}}));
}

TEST_F(GamepadsTest, UnpluggedMidFlightNoKeyStaysHeldAndAPadPluggedInLaterWorks) {
    const int first = Attach();
    // A button and a stick are both left held, so the unplugging has to release keys from each.
    Button(0, SDL_CONTROLLER_BUTTON_A, true);
    Axis(0, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    SDL_JoystickDetachVirtual(first);
    Changes released = Pump();
    // The order of the releases is not part of the test, so they are sorted by code before the
    // comparison.
    std::sort(released.begin(), released.end(), [](const KeyChange& a, const KeyChange& b) { return a.code < b.code; });
    EXPECT_EQ(released, (Changes{{0x1E, false}, {0x4B, false}}));
    EXPECT_EQ(pads.count(), 0u);

    Attach();
    ASSERT_EQ(pads.count(), 1u);
    // The new pad is number 1, because the unplugged one still takes up place 0 in joysticks.
    EXPECT_EQ(Button(1, SDL_CONTROLLER_BUTTON_B, true), (Changes{{0x2C, true}}));
}

}  // namespace vyrex
