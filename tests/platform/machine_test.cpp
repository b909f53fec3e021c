// The machine every host shares: key routing and the late keys of a flip, the card's answers, the
// screen calls it hands its host, and the key wait.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace vyrex {

namespace {

// A host that notes what the machine asks of it and runs a test's input where a real host pumps.
class ScriptedHost : public Host {
public:
    void Show(const FrameView& picture) override { Note("Show " + Size(picture.width, picture.height)); }
    void Blank(int width, int height) override { Note("Blank " + Size(width, height)); }
    void Flip(const FrameView&) override {
        Note("Flip");
        if (atFlip) atFlip(machine());
    }
    void WaitForKey() override {
        Note("WaitForKey");
        if (atWait) atWait(machine());
    }
    void LeaveGraphics() override { Note("LeaveGraphics"); }
    bool HasDisplay() const override { return display; }

    static std::string Size(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }
    void Note(const std::string& call) { calls.push_back(call); }

    bool display = true;
    std::function<void(Machine&)> atFlip, atWait;
    std::vector<std::string> calls;
};

TEST(MachineKeys, AHookedHandlerGetsTheBytesAndTheBufferNothingUnhookedTheBufferGetsTheEntries) {
    ScriptedHost host;
    Machine machine(host);
    std::vector<uint8_t> bytes;
    machine.HookKeyboard([&bytes](uint8_t byte) { bytes.push_back(byte); });
    EXPECT_EQ(machine.PostKey({0x1E}, "a"), KeyRoute::Handler);
    EXPECT_EQ(machine.PostKey({}, "b"), KeyRoute::Handler);  // text while hooked: dropped
    EXPECT_EQ(machine.PostKey({0x9E}, {}), KeyRoute::Handler);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x1E, 0x9E}));
    EXPECT_EQ(machine.keysWaiting(), 0u);

    machine.UnhookKeyboard();
    EXPECT_EQ(machine.PostKey({0x1E}, "a"), KeyRoute::Buffer);
    EXPECT_EQ(machine.PostKey({0x9E}, {}), KeyRoute::Nowhere);  // a release types nothing
    EXPECT_EQ(machine.PostKey({}, std::string{'\0', 72}), KeyRoute::Buffer);
    EXPECT_EQ(bytes.size(), 2u);
    EXPECT_EQ(machine.ReadKeyBuffer(), "a");
    EXPECT_EQ(machine.ReadKeyBuffer(), (std::string{'\0', 72}));
    EXPECT_EQ(machine.ReadKeyBuffer(), "");
}

TEST(MachineKeys, KeysThatComeWhileThePageIsShownFollowTheFramesReadInTheOrderTheyCame) {
    ScriptedHost host;
    Machine machine(host);
    machine.PostKey({}, "a");
    host.atFlip = [](Machine& m) {
        m.PostKey({}, "b");
        m.PostKey({}, "c");
    };
    machine.Present({});
    machine.PostKey({}, "d");  // between frames again: at once
    EXPECT_EQ(machine.ReadKeyBuffer(), "a") << "the frame's own read";
    EXPECT_EQ(machine.ReadKeyBuffer(), "d");
    EXPECT_EQ(machine.ReadKeyBuffer(), "b");
    EXPECT_EQ(machine.ReadKeyBuffer(), "c");
    EXPECT_EQ(machine.ReadKeyBuffer(), "");

    // A frame that never reads (a fault before the read) has its late keys joined at the next flip.
    host.atFlip = [](Machine& m) { m.PostKey({}, "e"); };
    machine.Present({});
    host.atFlip = nullptr;
    machine.Present({});
    EXPECT_EQ(machine.keysWaiting(), 1u);
    EXPECT_EQ(machine.ReadKeyBuffer(), "e");
}

TEST(MachineKeys, TheKeyWaitTakesTheOneKeyThatEndedIt) {
    ScriptedHost host;
    Machine machine(host);
    host.atWait = [](Machine& m) {
        m.PostKey({}, "x");
        m.PostKey({}, "y");
    };
    machine.WaitForKey();
    EXPECT_EQ(machine.ReadKeyBuffer(), "y");
    host.atWait = nullptr;
    machine.WaitForKey();  // ended without a key: nothing to take
    EXPECT_EQ(machine.keysWaiting(), 0u);
}

TEST(MachineVideo, TheCardOffersMode103hOnlyWithADisplay) {
    for (const bool display : {true, false}) {
        ScriptedHost host;
        host.display = display;
        Machine machine(host);
        std::array<uint8_t, 512> info{'A', 'S', 'E', 'V'};
        machine.QueryController(info);
        EXPECT_EQ(std::string(info.begin(), info.begin() + 4), display ? "VESA" : "ASEV");
        ModeInfoBlock mode;
        machine.QueryMode(kOfferedMode, mode);
        EXPECT_EQ(mode.XResolution, display ? 800 : 0);
        EXPECT_EQ(mode.NumberOfImagePages, display ? 1 : 0);
        ModeInfoBlock other;
        machine.QueryMode(0x101, other);
        EXPECT_EQ(other.XResolution, 0);
    }
}

TEST(MachineVideo, TheHostShowsTheWelcomeABlankScreenAtTheModeSetAndTextModeAtTheEnd) {
    ScriptedHost host;
    Machine machine(host);
    EXPECT_TRUE(machine.inTextMode());
    machine.ShowWelcome({"", "A"});
    machine.SetMode(0x12);
    machine.SetMode(kOfferedMode);
    EXPECT_EQ(machine.CurrentMode(), kOfferedMode);
    EXPECT_FALSE(machine.inTextMode());
    machine.SetDisplayStart(0, 600);
    EXPECT_EQ(machine.displayStartLine(), 600);
    machine.LeaveGraphics();
    EXPECT_EQ(machine.CurrentMode(), kTextMode);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"Show 640x480", "Blank 800x600", "LeaveGraphics"}));
    EXPECT_EQ(machine.welcomeLines(), (std::vector<std::string>{"", "A"}));
    EXPECT_EQ(machine.welcomeScreen().size(), 640u * 480u);
}

TEST(MachineMouse, EventsReachOnlyAHookedHandlerAndTheLastHookSetsTheRange) {
    ScriptedHost host;
    Machine machine(host);
    EXPECT_FALSE(machine.PostMouse(1, 2, 1).has_value());
    std::vector<std::string> events;
    const auto record = [&events](int16_t x, int16_t y, int16_t b) {
        events.push_back(std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(b));
    };
    machine.HookMouse(record, 800, 600);
    machine.HookMouse(record, 320, 200);
    const auto given = machine.PostMouse(400, 300, 1);
    ASSERT_TRUE(given.has_value());
    EXPECT_EQ(given->x, 320);
    EXPECT_EQ(given->y, 200);
    machine.UnhookMouse();
    EXPECT_FALSE(machine.PostMouse(5, 5, 0).has_value());
    EXPECT_EQ(events, (std::vector<std::string>{"320,200,1"}));
}

}  // namespace

}  // namespace vyrex
