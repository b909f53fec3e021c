// Escape: the frame's screenshot and turns still happen, then text mode, then the handler goes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "flight_start.h"
#include "support/test_support.h"

namespace {

// Records the order in which the game leaves the screen and lets go of the keyboard.
class OrderRecordingPlatform : public MemoryPlatform {
public:
    std::vector<std::string> calls;
    void LeaveGraphics() override {
        calls.push_back("LeaveGraphics");
        MemoryPlatform::LeaveGraphics();
    }
    void HookKeyboard(KeyboardTable* table) override {
        calls.push_back(table ? "HookKeyboard" : "HookKeyboard(nullptr)");
        MemoryPlatform::HookKeyboard(table);
    }
};

}  // namespace

TEST(EscapeKey, EndsAfterTheScreenshotAndTurnsOfItsFrameWithTextModeFirst) {
    ScratchFolder folder;
    OrderRecordingPlatform platform;
    Game g(platform);
    SetFlightStart(g);
    g.state.movespeed = 6;
    InstallKeyboardHandler(g);
    for (uint8_t key : {0x44, 0x4B, 0x01, 0x22, 0x48, 0x1E, 0x2C}) platform.KeyDown(key);

    HandleKeys(g);

    EXPECT_TRUE(g.ended);
    const std::vector<std::string> expected = {"HookKeyboard", "LeaveGraphics", "HookKeyboard(nullptr)"};
    EXPECT_EQ(platform.calls, expected);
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
