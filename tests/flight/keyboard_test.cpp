// The key table: make and break codes, prefix bytes, install and removal.
#include <gtest/gtest.h>

#include "flight/keyboard.h"
#include "support/test_support.h"

namespace vyrex {

TEST(KeyboardTable, AHeldKeyStaysDownThroughRepeatsUntilItsRelease) {
    TestGame t;
    InstallKeyboardHandler(t.g());
    t.platform.KeyDown(0x1E);
    for (int repeat = 0; repeat < 3; ++repeat) {
        EXPECT_EQ(IsKeyDown(t.g(), 0x1E), 1);
        t.platform.KeyDown(0x1E);
    }
    t.platform.KeyUp(0x1E);
    EXPECT_EQ(IsKeyDown(t.g(), 0x1E), 0);
}

TEST(KeyboardTable, PrefixBytesAreStoredAsReleasesAndGreyKeysShareTheKeypadEntries) {
    KeyboardTable table;
    table.keydown[0x60] = table.keydown[0x61] = 1;
    KeyboardInterruptHandler(table, 0xE0);
    KeyboardInterruptHandler(table, 0x4B);  // grey Left
    KeyboardInterruptHandler(table, 0xE1);
    EXPECT_EQ(table.keydown[0x60], 0);
    EXPECT_EQ(table.keydown[0x61], 0);
    EXPECT_EQ(table.keydown[0x4B], 1);
    KeyboardInterruptHandler(table, 0xE0);
    KeyboardInterruptHandler(table, 0xCB);  // its release
    EXPECT_EQ(table.keydown[0x4B], 0);
}

TEST(KeyboardTable, InstallAndRemoval) {
    TestGame t;
    Game& g = t.g();
    InstallKeyboardHandler(g);
    EXPECT_TRUE(t.machine.keyboardHooked());
    t.platform.KeyDown(0x4B);
    InstallKeyboardHandler(g);  // already installed: the held key is kept
    EXPECT_EQ(IsKeyDown(g, 0x4B), 1);

    RemoveKeyboardHandler(g);
    EXPECT_FALSE(t.machine.keyboardHooked());
    EXPECT_EQ(g.keyboard.installed, 0);
    EXPECT_EQ(IsKeyDown(g, 0x4B), 1);  // removal leaves the table as it was
    t.platform.KeyUp(0x4B);  // unhooked: the release never arrives
    EXPECT_EQ(IsKeyDown(g, 0x4B), 1);
    RemoveKeyboardHandler(g);  // not installed: nothing happens

    InstallKeyboardHandler(g);
    EXPECT_EQ(g.keyboard.installed, 1);
    EXPECT_EQ(IsKeyDown(g, 0x4B), 0);  // a new install starts with every key up
    t.platform.KeyDown(0x4B);
    EXPECT_EQ(IsKeyDown(g, 0x4B), 1);
}

TEST(KeyboardTable, CodesOutsideTheTableAreNeverDown) {
    TestGame t;
    t.g().keyboard.keydown.fill(1);
    for (int16_t code : {int16_t(-32768), int16_t(-1), int16_t(128), int16_t(255), int16_t(32767)}) {
        EXPECT_EQ(IsKeyDown(t.g(), code), 0) << code;
    }
    EXPECT_EQ(IsKeyDown(t.g(), 0), 1);
    EXPECT_EQ(IsKeyDown(t.g(), 127), 1);
}

}  // namespace vyrex
