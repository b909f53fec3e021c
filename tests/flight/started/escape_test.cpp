// Escape: the frame's screenshot and turns still happen, then text mode, then the handler goes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "flight_start.h"
#include "support/test_support.h"

namespace vyrex {

namespace {

// Records the order in which the game leaves the screen and lets go of the keyboard.
class OrderRecordingMachine : public Machine {
public:
    using Machine::Machine;
    std::vector<std::string> calls;
    void LeaveGraphics() override {
        calls.push_back("LeaveGraphics");
        Machine::LeaveGraphics();
    }
    void HookKeyboard(KeyboardPort::ByteHandler handler) override {
        calls.push_back("HookKeyboard");
        Machine::HookKeyboard(std::move(handler));
    }
    void UnhookKeyboard() override {
        calls.push_back("HookKeyboard(nullptr)");
        Machine::UnhookKeyboard();
    }
};

}  // namespace

TEST(EscapeKey, EndsAfterTheScreenshotAndTurnsOfItsFrameWithTextModeFirst) {
    ScratchFolder folder;
    MemoryHost platform;
    OrderRecordingMachine machine(platform);
    Game g(machine);
    SetFlightStart(g);
    g.state.movespeed = 6;
    InstallKeyboardHandler(g);
    for (uint8_t key : {0x44, 0x4B, 0x01, 0x22, 0x48, 0x1E, 0x2C}) platform.KeyDown(key);

    HandleKeys(g);

    EXPECT_TRUE(g.ended);
    const std::vector<std::string> expected = {"HookKeyboard", "LeaveGraphics", "HookKeyboard(nullptr)"};
    EXPECT_EQ(machine.calls, expected);
    EXPECT_EQ(g.keyboard.installed, 0);
    // Before Escape in the order: the screenshot and the turn.
    EXPECT_TRUE(std::filesystem::exists("vyrex0.BMP"));
    EXPECT_FLOAT_EQ(g.state.shotcount, 2);
    EXPECT_FLOAT_EQ(g.state.thetarate, 1.25f);
    // After it: grid, dive, thrust and brake never act.
    EXPECT_EQ(g.state.gridon, 1);
    EXPECT_FLOAT_EQ(g.state.phirate, 0);
    EXPECT_FLOAT_EQ(g.state.movespeed, 6);
}

}  // namespace vyrex
