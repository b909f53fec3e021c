// Gamepads as keys: each control makes and breaks the game's own code, past the dead zone only.
#include "platform/gamepad_keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace vyrex {

namespace {

using Changes = std::vector<KeyChange>;
// Feeds pad controls to GamepadKeys and compares the key changes that each call hands back. Set
// takes the pad, the control, its value and the time in milliseconds; Tick only moves the time on,
// and Unplug drops a pad. The object remembers what is held between calls, so within a test the
// order of the calls and their times matter, and an empty list is as much a result as a make or a
// break.
constexpr uint8_t kLeft = 0x4B, kRight = 0x4D, kDive = 0x48, kClimb = 0x50, kThrust = 0x1E, kBrake = 0x2C, kGrid = 0x22,
                  kConsole = 0x29, kQuit = 0x01;

KeyChange Make(uint8_t code) { return {code, true}; }
KeyChange Break(uint8_t code) { return {code, false}; }

}  // namespace

TEST(GamepadKeys, EachControlPastTheDeadZoneMakesItsKeyAndBackToRestBreaksIt) {
    struct Case {
        PadControl control;
        int value;
        uint8_t code;  // 0: nothing
    };
    const Case cases[] = {
        {PadControl::Left, 1, kLeft},        {PadControl::Right, 1, kRight},
        {PadControl::Up, 1, kDive},          {PadControl::Down, 1, kClimb},
        {PadControl::South, 1, kThrust},     {PadControl::East, 1, kBrake},
        {PadControl::North, 1, kGrid},       {PadControl::Back, 1, kConsole},
        {PadControl::LeftX, -8200, kLeft},   {PadControl::LeftX, -8191, 0},  // 25% of 32767 is 8191
        {PadControl::LeftX, 8192, kRight},   {PadControl::LeftX, 8191, 0},
        {PadControl::LeftY, -32768, kDive},  {PadControl::LeftY, 32767, kClimb},  // stick forward dives
        {PadControl::LeftY, 3000, 0},        {PadControl::RightTrigger, 20000, kThrust},
        {PadControl::RightTrigger, 8000, 0}, {PadControl::LeftTrigger, 32767, kBrake},
        {PadControl::Start, 1, 0},  // not yet: start must be held a second
    };
    for (const Case& c : cases) {
        // A new object for each case, so that nothing held in one can hide a change in the next.
        GamepadKeys keys(25);
        const Changes press = keys.Set(0, c.control, c.value, 100);
        const Changes release = keys.Set(0, c.control, 0, 200);
        // A control that never made its key must not break it either when it returns to rest.
        if (c.code == 0) {
            EXPECT_TRUE(press.empty()) << static_cast<int>(c.control) << " " << c.value;
            EXPECT_TRUE(release.empty()) << static_cast<int>(c.control) << " " << c.value;
        } else {
            EXPECT_EQ(press, Changes{Make(c.code)}) << static_cast<int>(c.control) << " " << c.value;
            EXPECT_EQ(release, Changes{Break(c.code)}) << static_cast<int>(c.control) << " " << c.value;
        }
    }
}

TEST(GamepadKeys, TheDeadZoneIsThePlayersShareOfTheTravel) {
    GamepadKeys none(0), half(50);
    // With no dead zone the smallest movement off centre counts.
    EXPECT_EQ(none.Set(0, PadControl::LeftX, 1, 0), Changes{Make(kRight)});
    // Half of 32767 is 16383, so 16000 is still at rest and 16400 below is past it. The trigger
    // follows the same share.
    EXPECT_EQ(half.Set(0, PadControl::LeftX, 16000, 0), Changes{});
    EXPECT_EQ(half.Set(0, PadControl::LeftX, 16400, 0), Changes{Make(kRight)});
    EXPECT_EQ(half.Set(0, PadControl::RightTrigger, 16000, 0), Changes{});
}

TEST(GamepadKeys, AStickSwungAcrossReleasesOneSideBeforeItPressesTheOther) {
    GamepadKeys keys(25);
    keys.Set(0, PadControl::LeftX, -30000, 0);
    // One call crosses from side to side with no reading at rest between, so it must return both
    // changes, the break first; otherwise both directions would be down at once.
    EXPECT_EQ(keys.Set(0, PadControl::LeftX, 30000, 10), (Changes{Break(kLeft), Make(kRight)}));
}

TEST(GamepadKeys, AKeyHeldByTwoControlsIsReleasedWhenTheLastLetsGo) {
    GamepadKeys keys(25);
    EXPECT_EQ(keys.Set(0, PadControl::LeftX, -30000, 0), Changes{Make(kLeft)});
    // The key is already down by the stick, so the second control adds no second make.
    EXPECT_EQ(keys.Set(0, PadControl::Left, 1, 10), Changes{});
    // The stick is back at rest, but the pad's left button still holds the key.
    EXPECT_EQ(keys.Set(0, PadControl::LeftX, 0, 20), Changes{});
    EXPECT_EQ(keys.Set(0, PadControl::Left, 0, 30), Changes{Break(kLeft)});
    EXPECT_EQ(keys.Set(0, PadControl::South, 1, 40), Changes{Make(kThrust)});
    EXPECT_EQ(keys.Set(0, PadControl::RightTrigger, 32767, 50), Changes{});
    // The trigger pressed at 50 still holds thrust, so letting go of the button changes nothing.
    EXPECT_EQ(keys.Set(0, PadControl::South, 0, 60), Changes{});
}

TEST(GamepadKeys, StartIsEscapeOnlyOnceHeldAWholeSecond) {
    GamepadKeys keys(25);
    EXPECT_EQ(keys.Set(0, PadControl::Start, 1, 5000), Changes{});
    // 999 ms after the press at 5000 is still too short; the next tick completes the 1000.
    EXPECT_EQ(keys.Tick(5999), Changes{});
    EXPECT_EQ(keys.Tick(6000), Changes{Make(kQuit)});
    // Holding on past the second does not make the key again.
    EXPECT_EQ(keys.Tick(7000), Changes{});
    EXPECT_EQ(keys.Set(0, PadControl::Start, 0, 7100), Changes{Break(kQuit)});

    // A stray press, let go within the second, never reaches the game; nor does a new press
    // count the time of the old one.
    EXPECT_EQ(keys.Set(0, PadControl::Start, 1, 8000), Changes{});
    // Let go after 500 ms: the key was never made, so there is no break to send.
    EXPECT_EQ(keys.Set(0, PadControl::Start, 0, 8500), Changes{});
    EXPECT_EQ(keys.Set(0, PadControl::Start, 1, 8900), Changes{});
    // 900 ms into the new press, though 1800 ms after the first one at 8000; the count must start
    // at 8900, which makes 9900 the first tick that fires.
    EXPECT_EQ(keys.Tick(9800), Changes{});
    EXPECT_EQ(keys.Tick(9900), Changes{Make(kQuit)});
}

TEST(GamepadKeys, UnpluggingAPadLetsGoOfWhatOnlyItHeld) {
    GamepadKeys keys(25);
    keys.Set(1, PadControl::South, 1, 0);
    keys.Set(1, PadControl::LeftY, -32768, 0);
    keys.Set(1, PadControl::Start, 1, 0);
    EXPECT_EQ(keys.Tick(1000), Changes{Make(kQuit)});
    keys.Set(2, PadControl::RightTrigger, 32767, 1000);  // the second pad thrusts too
    // Thrust is missing from the list because pad 2's trigger still holds it. Escape comes before
    // dive although dive was pressed first.
    EXPECT_EQ(keys.Unplug(1), (Changes{Break(kQuit), Break(kDive)}));
    // Pad 2 was the last to hold thrust, so the break comes now.
    EXPECT_EQ(keys.Unplug(2), Changes{Break(kThrust)});
    EXPECT_EQ(keys.Unplug(3), Changes{});  // a pad never seen
}

TEST(GamepadKeys, OnlyTheKeysThatCloseTheConsoleReachItsBuffer) {
    // The two keys that do type something give the characters themselves, a backquote and an
    // escape, not their key codes.
    EXPECT_EQ(ConsoleEntryForPadKey(kConsole), "`");
    EXPECT_EQ(ConsoleEntryForPadKey(kQuit), "\x1b");
    // The flying keys must give an empty entry, or steering would type into the console.
    for (const uint8_t code : {kLeft, kRight, kDive, kClimb, kThrust, kBrake, kGrid}) {
        EXPECT_EQ(ConsoleEntryForPadKey(code), "") << int{code};
    }
}

}  // namespace vyrex
