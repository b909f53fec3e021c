// The page's gamepads in the Gamepad API's standard layout: the window's controls, mapping and dead zone.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "platform/web/standard_pads.h"

namespace vyrex {

namespace {

using Changes = std::vector<KeyChange>;
// Set-1 make codes without the break bit; whether a key goes down or up travels beside the code in
// each KeyChange.
constexpr uint8_t kLeft = 0x4B, kRight = 0x4D, kDive = 0x48, kClimb = 0x50, kThrust = 0x1E, kBrake = 0x2C, kGrid = 0x22,
                  kConsole = 0x29, kQuit = 0x01;

// Both the flag and the value are set, as the Gamepad API reports a digital button held fully
// down.
StandardPad Pressing(size_t button) {
    StandardPad pad;
    pad.pressed[button] = true;
    pad.values[button] = 1;
    return pad;
}

// Axes run from -1 to 1, with negative x to the left and negative y forward.
StandardPad Stick(double x, double y) {
    StandardPad pad;
    pad.axes[0] = x;
    pad.axes[1] = y;
    return pad;
}

// Only the analogue values are set, not the pressed flags, so a trigger's key has to come from how
// far it is pulled.
StandardPad Triggers(double left, double right) {
    StandardPad pad;
    pad.values[6] = left;
    pad.values[7] = right;
    return pad;
}

}  // namespace

TEST(StandardPads, EachButtonStickAndTriggerIsTheKeyTheWindowsPadMakesOfIt) {
    struct Case {
        StandardPad pad;
        Changes press;
    };
    // Changes are compared as ordered vectors, so a diagonal stick must report left before climb.
    // The pairs 0.26 and 0.24 bracket the default dead zone of a quarter of the travel.
    const Case cases[] = {
        {Pressing(0), {{kThrust, true}}},
        {Pressing(1), {{kBrake, true}}},
        {Pressing(3), {{kGrid, true}}},
        {Pressing(8), {{kConsole, true}}},
        {Pressing(12), {{kDive, true}}},
        {Pressing(13), {{kClimb, true}}},
        {Pressing(14), {{kLeft, true}}},
        {Pressing(15), {{kRight, true}}},
        {Pressing(2), {}},
        {Pressing(4), {}},
        {Pressing(9), {}},  // start: not before it was held a second
        {Stick(-1, 0), {{kLeft, true}}},
        {Stick(0.26, 0), {{kRight, true}}},
        {Stick(0.24, 0), {}},
        {Stick(0, -0.5), {{kDive, true}}},  // stick forward dives, as the window's
        {Stick(0, 1), {{kClimb, true}}},
        {Stick(-0.9, 0.9), {{kLeft, true}, {kClimb, true}}},
        {Triggers(0, 0.3), {{kThrust, true}}},
        {Triggers(0.9, 0), {{kBrake, true}}},
        {Triggers(0.2, 0.2), {}},
        // What no pad should report counts as the nearest end, or as rest.
        {Stick(5, std::numeric_limits<double>::quiet_NaN()), {{kRight, true}}},
        {Triggers(-1, std::numeric_limits<double>::infinity()), {}},
    };
    int i = 0;
    for (const Case& c : cases) {
        StandardPads pads;
        // A pad at rest sends nothing, so the changes read at 10 ms come from the case's pad
        // alone.
        EXPECT_EQ(pads.Read(0, StandardPad{}, false, 0).changes, Changes{}) << i;
        EXPECT_EQ(pads.Read(0, c.pad, false, 10).changes, c.press) << i;
        Changes release;
        // Letting go is expected in the same order as the press, one release for each key.
        for (const KeyChange& k : c.press) release.push_back({k.code, false});
        EXPECT_EQ(pads.Read(0, StandardPad{}, false, 20).changes, release) << i;
        ++i;
    }
}

TEST(StandardPads, TheDeadZoneIsTheWindowsShareOfTheTravel) {
    // The argument is a percentage of the travel: with 50, a stick at 0.49 is still at rest and
    // one at 0.51 steers.
    StandardPads standard, wide(50);
    EXPECT_EQ(standard.Read(0, Stick(0.2501, 0), false, 0).changes, (Changes{{kRight, true}}));
    EXPECT_EQ(wide.Read(0, Stick(0.49, 0), false, 0).changes, Changes{});
    EXPECT_EQ(wide.Read(0, Stick(0.51, 0), false, 10).changes, (Changes{{kRight, true}}));
    // Full travel is 32767 either way, so the left end is -32767 and not -32768.
    EXPECT_EQ(StandardPadValues(Stick(-1, 1))[static_cast<size_t>(PadControl::LeftX)], -32767);
    EXPECT_EQ(StandardPadValues(Triggers(0, 1))[static_cast<size_t>(PadControl::RightTrigger)], 32767);
}

TEST(StandardPads, StartEndsTheKeyWaitAndIsEscapeOnlyWhenPressedAndHeldASecondInFlight) {
    StandardPads pads;
    // The third argument says the program is waiting for a key; start then reports keyWaitPress
    // and no key change.
    const PadUpdate wait = pads.Read(0, Pressing(9), true, 0);
    EXPECT_TRUE(wait.keyWaitPress);
    EXPECT_EQ(wait.changes, Changes{});
    // Still held when the flight begins: that press never becomes Escape.
    EXPECT_EQ(pads.Read(0, Pressing(9), false, 1500).changes, Changes{});
    EXPECT_EQ(pads.Tick(3000), Changes{});
    // No Escape went down, so none is released; letting go here is what lets the next press count.
    EXPECT_EQ(pads.Read(0, StandardPad{}, false, 3100).changes, Changes{});

    EXPECT_EQ(pads.Read(0, Pressing(9), false, 4000).changes, Changes{});
    // Pressed at 4000, start has been held 999 ms here and exactly 1000 at the next tick, which
    // sends Escape without a new reading.
    EXPECT_EQ(pads.Tick(4999), Changes{});
    EXPECT_EQ(pads.Tick(5000), (Changes{{kQuit, true}}));
    EXPECT_EQ(pads.Read(0, StandardPad{}, false, 5100).changes, (Changes{{kQuit, false}}));
}

TEST(StandardPads, APadThatGoesAwayLetsGoOfWhatOnlyItHeld) {
    StandardPads pads;
    pads.Read(0, Pressing(0), false, 0);
    pads.Read(1, Stick(-1, 0), false, 0);
    // Pad 1 swaps left for thrust, but pad 0 already holds thrust, so only the release of left is
    // reported.
    EXPECT_EQ(pads.Read(1, Pressing(0), false, 10).changes, (Changes{{kLeft, false}}));
    EXPECT_EQ(pads.Read(0, std::nullopt, false, 20).changes, Changes{});  // pad 1 still thrusts
    EXPECT_EQ(pads.Read(1, std::nullopt, false, 30).changes, (Changes{{kThrust, false}}));
    // A pad already gone holds nothing, so reading it as absent again releases nothing twice.
    EXPECT_EQ(pads.Read(1, std::nullopt, false, 40).changes, Changes{});
}

}  // namespace vyrex
