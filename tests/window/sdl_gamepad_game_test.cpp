// A virtual gamepad flying the real game on the SDL host: its controls reach the key table as the
// game's own make and break codes, back opens the console, unplugging lets every key go, and the
// recording of a flight by pad replays headless to the same state.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/runner/state_dump.h"
#include "platform/gamepad_keys.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "window_game.h"

namespace vyrex {

namespace {

class GamepadGameTest : public ::testing::Test, public WindowGame {
protected:
    // SDL keeps a pad's presses from a window without the keyboard's focus, and an offscreen
    // window never has it.
    static void SetUpTestSuite() { setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1); }

    // A pad of the standard layout, plugged in while the game runs and taken at the next flip.
    void PlugIn() {
        index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index_, 0) << SDL_GetError();
        Frames(1);
        pad_ = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index_));
        ASSERT_NE(pad_, nullptr) << "the host did not open the pad";
    }
    void Unplug() { SDL_JoystickDetachVirtual(index_); }
    void Button(SDL_GameControllerButton button, bool down) { SDL_JoystickSetVirtualButton(pad_, button, down); }
    void Axis(SDL_GameControllerAxis axis, int16_t value) { SDL_JoystickSetVirtualAxis(pad_, axis, value); }
    std::vector<int> Held() {
        std::vector<int> codes;
        for (int code = 0; code < 128; ++code) {
            if (g().keyboard.keydown[static_cast<size_t>(code)]) codes.push_back(code);
        }
        return codes;
    }

    int index_ = -1;
    SDL_Joystick* pad_ = nullptr;
};

// A virtual trigger at rest reads -32768, pulled all the way 32767.
constexpr int16_t kRest = -32768, kPulled = 32767;

}  // namespace

TEST_F(GamepadGameTest, SticksPadTriggersAndButtonsHoldTheFlightKeys) {
    StartWithAKey();
    PlugIn();
    const auto cases = std::vector<std::pair<std::function<void(bool)>, int>>{
        {[this](bool on) { Axis(SDL_CONTROLLER_AXIS_LEFTX, on ? -32768 : 0); }, 0x4B},
        {[this](bool on) { Axis(SDL_CONTROLLER_AXIS_LEFTX, on ? 32767 : 0); }, 0x4D},
        {[this](bool on) { Axis(SDL_CONTROLLER_AXIS_LEFTY, on ? -32768 : 0); }, 0x48},
        {[this](bool on) { Axis(SDL_CONTROLLER_AXIS_LEFTY, on ? 32767 : 0); }, 0x50},
        {[this](bool on) { Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, on); }, 0x4B},
        {[this](bool on) { Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, on); }, 0x4D},
        {[this](bool on) { Button(SDL_CONTROLLER_BUTTON_DPAD_UP, on); }, 0x48},
        {[this](bool on) { Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, on); }, 0x50},
        {[this](bool on) { Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, on ? kPulled : kRest); }, 0x1E},
        {[this](bool on) { Button(SDL_CONTROLLER_BUTTON_A, on); }, 0x1E},
        {[this](bool on) { Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, on ? kPulled : kRest); }, 0x2C},
        {[this](bool on) { Button(SDL_CONTROLLER_BUTTON_B, on); }, 0x2C},
        {[this](bool on) { Button(SDL_CONTROLLER_BUTTON_Y, on); }, 0x22},
    };
    for (const auto& [press, code] : cases) {
        press(true);
        Frames(1);
        EXPECT_EQ(Held(), std::vector<int>{code}) << std::hex << code;
        press(false);
        Frames(1);
        EXPECT_EQ(Held(), std::vector<int>{}) << std::hex << code;
    }
    // And they fly: thrust, then a turn.
    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, kPulled);
    Frames(5);
    EXPECT_GT(g().state.movespeed, 10.0f);
    const float heading = g().state.theta;
    Axis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
    Frames(3);
    EXPECT_NE(g().state.theta, heading);
}

TEST_F(GamepadGameTest, BackOpensTheConsoleAndBackAgainClosesIt) {
    StartWithAKey();
    PlugIn();
    Button(SDL_CONTROLLER_BUTTON_BACK, true);
    Frames(2);
    EXPECT_EQ(g().console.open, 1);
    Button(SDL_CONTROLLER_BUTTON_BACK, false);
    Frames(10);
    Button(SDL_CONTROLLER_BUTTON_A, true);  // no letters from a pad: the line stays empty
    Frames(3);
    Button(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_EQ(g().console.lines[6], "");
    Button(SDL_CONTROLLER_BUTTON_BACK, true);
    Frames(12);
    EXPECT_EQ(g().console.open, 0);
    EXPECT_EQ(g().keyboard.installed, 1);
}

TEST_F(GamepadGameTest, UnpluggedMidFlightNoKeyStaysHeld) {
    StartWithAKey();
    PlugIn();
    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, kPulled);
    Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    Button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    Frames(3);
    EXPECT_EQ(Held(), (std::vector<int>{0x1E, 0x48, 0x4D}));
    Unplug();
    Frames(1);
    EXPECT_EQ(Held(), std::vector<int>{});
    const float speed = g().state.movespeed;
    Frames(3);
    EXPECT_LT(g().state.movespeed, speed);  // no thrust: the speed dies away

    PlugIn();  // a pad plugged in later flies at once
    Button(SDL_CONTROLLER_BUTTON_B, true);
    Frames(1);
    EXPECT_EQ(Held(), std::vector<int>{0x2C});
}

TEST_F(GamepadGameTest, StartEndsTheFlightOnlyWhenHeldASecond) {
    StartWithAKey();
    PlugIn();
    Button(SDL_CONTROLLER_BUTTON_START, true);
    const uint64_t pressed = SDL_GetTicks64();
    Frames(15);  // a quarter of a second
    Button(SDL_CONTROLLER_BUTTON_START, false);
    Frames(2);
    EXPECT_FALSE(g().ended);

    Button(SDL_CONTROLLER_BUTTON_START, true);
    const uint64_t again = SDL_GetTicks64();
    while (!g().ended && SDL_GetTicks64() - again < 3000) Frames(1);
    EXPECT_TRUE(g().ended);
    EXPECT_GE(SDL_GetTicks64() - again, 1000u);
    EXPECT_GT(again, pressed);
}

// Should start not end the key wait, this guard ends it after three seconds, as a closed window would.
uint32_t QuitNow(uint32_t, void*) {
    PushWindowClose();
    return 0;
}

TEST_F(GamepadGameTest, AShortPressOfStartOnTheWelcomeStartsTheFlightAndThatPressNeverLeavesIt) {
    index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                       SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index_, 0) << SDL_GetError();
    // A key wait that takes the pad's arrival, then a key without any text.
    Press(SDL_SCANCODE_LSHIFT);
    platform.WaitForKey();
    pad_ = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index_));
    ASSERT_NE(pad_, nullptr) << "the host did not open the pad";

    const SDL_TimerID guard = SDL_AddTimer(3000, QuitNow, nullptr);
    const uint64_t pressed = SDL_GetTicks64();
    Button(SDL_CONTROLLER_BUTTON_START, true);
    StartUp(g());
    SDL_RemoveTimer(guard);
    EXPECT_FALSE(platform.QuitRequested()) << "the welcome waited on after start was pressed";
    EXPECT_LT(SDL_GetTicks64() - pressed, 1000u);
    // Held on past a second into the flight, the press that started it is not Escape.
    while (SDL_GetTicks64() - pressed < kStartHoldMs + 300) Frames(1);
    EXPECT_FALSE(g().ended);
    Button(SDL_CONTROLLER_BUTTON_START, false);
    Frames(2);
    EXPECT_FALSE(g().ended);
}

TEST_F(GamepadGameTest, AFlightByPadIsRecordedAsKeysAndReplaysHeadlessToTheSameState) {
    Record("pad.txt");
    StartWithAKey();
    PlugIn();
    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, kPulled);
    Frames(8);
    Axis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
    Button(SDL_CONTROLLER_BUTTON_Y, true);
    Frames(4);
    Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    Button(SDL_CONTROLLER_BUTTON_Y, false);
    Axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);
    Frames(5);
    Button(SDL_CONTROLLER_BUTTON_BACK, true);
    Frames(4);
    Button(SDL_CONTROLLER_BUTTON_BACK, false);
    Frames(3);
    Button(SDL_CONTROLLER_BUTTON_BACK, true);
    Frames(12);
    Unplug();
    Frames(2);
    const std::string replayed = Replay("pad.txt");
    EXPECT_EQ(replayed, StateDump(g())) << folder.Read("pad.txt");
    const std::string script = folder.Read("pad.txt");
    for (const char* line : {"\ndown 1E\n", "\ndown 4B\n", "\nup 4B\n", "\ndown 22\n", "\ndown 48\n", "\ndown 29\n",
                             "\nkey backquote\n", "\nup 1E\n"}) {
        EXPECT_NE(script.find(line), std::string::npos) << line << script;
    }
}

}  // namespace vyrex
