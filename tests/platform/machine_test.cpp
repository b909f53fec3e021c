// The machine every host shares: key routing and the late keys of a flip, the card's answers, the
// screen calls it hands its host, the key wait, the log of what it routed, and a host let go.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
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

    bool hasOne() const { return hasMachine(); }
    Machine& one() const { return machine(); }

    bool display = true;
    std::function<void(Machine&)> atFlip, atWait;
    std::vector<std::string> calls;
};

// An input log that writes down what it is told, a word a call.
class NotedLog : public InputLog {
public:
    explicit NotedLog(std::vector<std::string>& notes) : notes_(notes) {}
    void Clock(double seconds) override { notes_.push_back("clock " + std::to_string(seconds)); }
    void KeyboardByte(uint8_t byte) override { notes_.push_back("byte " + std::to_string(byte)); }
    void BufferEntry(const std::string& entry) override {
        notes_.push_back("entry " + (entry[0] ? entry : "0+" + std::to_string(entry[1])));
    }
    void Mouse(int16_t x, int16_t y, int16_t buttons) override {
        notes_.push_back("mouse " + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(buttons));
    }
    void PageFlip() override { notes_.push_back("flip"); }
    void End() override { notes_.push_back("end"); }

private:
    std::vector<std::string>& notes_;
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

// The log hears what the game got, as the machine routed it: the bytes of a hooked handler, the
// entries that joined the buffer, the events the mouse handler got as the driver gave them, the
// clock, and the flips; never what went nowhere.
TEST(MachineLog, TheLogHearsWhatTheGameGotInTheOrderItGotIt) {
    ScriptedHost host;
    Machine machine(host);
    std::vector<std::string> notes;
    machine.PostKey({}, "x");  // before the log: not heard
    machine.LogInput(std::make_unique<NotedLog>(notes));
    machine.SetClock(0.5);
    machine.PostKey({0x1E}, "a");
    machine.PostKey({0x9E}, {});  // a release types nothing
    machine.HookKeyboard([](uint8_t) {});
    machine.PostKey({0xE0, 0x48}, std::string{'\0', 72});
    machine.PostKey({}, "b");  // text while hooked: dropped
    machine.UnhookKeyboard();
    machine.PostMouse(1, 1, 0);  // no handler: no event
    machine.HookMouse([](int16_t, int16_t, int16_t) {}, 320, 200);
    machine.PostMouse(400, -3, 2);
    host.atFlip = [](Machine& m) { m.PostKey({}, "c"); };
    machine.Present({});
    machine.EndInputLog();
    machine.PostKey({}, "d");  // after the end: not heard
    EXPECT_EQ(notes, (std::vector<std::string>{"clock 0.500000", "entry a", "byte 224", "byte 72", "mouse 320,0,2",
                                               "flip", "entry c", "end"}));
}

TEST(MachineHost, AHostKeepsNoWayToAMachineThatHasGone) {
    ScriptedHost host;
    EXPECT_FALSE(host.hasOne());
    {
        Machine first(host);
        EXPECT_EQ(&host.one(), &first);
        {
            Machine second(host);
            EXPECT_EQ(&host.one(), &second);
        }
        EXPECT_FALSE(host.hasOne()) << "the host was the later machine's";
    }
    {
        auto first = std::make_unique<Machine>(host);
        Machine second(host);
        first.reset();
        EXPECT_EQ(&host.one(), &second) << "an earlier machine's end leaves the later one its host";
    }
    EXPECT_FALSE(host.hasOne());
}

}  // namespace

}  // namespace vyrex
