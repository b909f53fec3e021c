// The page's events on a real machine: keys to the handler or the buffer, the focus lost, the mouse.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "platform/memory/memory_host.h"
#include "platform/web/dom_input.h"

namespace vyrex {

namespace {

struct Page {
    Page() {
        machine.HookKeyboard([this](uint8_t byte) { bytes.push_back(byte); });
    }
    MemoryHost host;  // given no input of its own, it adds nothing to what the page posts
    Machine machine{host};
    DomInput input;
    std::vector<uint8_t> bytes;
};

TEST(DomInput, InFlightTheKeyTableGetsMakeAndBreakAndTheConsoleGetsTheCharacters) {
    Page page;
    EXPECT_FALSE(page.input.KeyDown(page.machine, {"KeyA", "a"}));
    page.input.FrameRan(page.machine);
    page.input.KeyUp(page.machine, "KeyA");
    EXPECT_EQ(page.bytes, (std::vector<uint8_t>{0x1E, 0x9E}));
    EXPECT_EQ(page.machine.keysWaiting(), 0u);

    page.machine.UnhookKeyboard();
    page.input.KeyDown(page.machine, {"ShiftLeft", "Shift"});
    page.input.KeyDown(page.machine, {"Digit5", "%"});
    page.input.KeyUp(page.machine, "Digit5");
    page.input.KeyUp(page.machine, "ShiftLeft");
    page.input.KeyDown(page.machine, {"Numpad8", "ArrowUp"});
    page.input.KeyDown(page.machine, {"Enter", "Enter"});
    EXPECT_EQ(page.machine.ReadKeyBuffer(), "%");
    EXPECT_EQ(page.machine.ReadKeyBuffer(), (std::string{'\0', 72}));
    EXPECT_EQ(page.machine.ReadKeyBuffer(), "\r");
    EXPECT_EQ(page.machine.ReadKeyBuffer(), "");
    EXPECT_EQ(page.bytes.size(), 2u);
}

TEST(DomInput, OnlyBrowserShortcutsAndF11AndF12AreLeftToTheBrowser) {
    Page page;
    EXPECT_TRUE(page.input.KeyDown(page.machine, {"KeyR", "r", true, false, false}));
    EXPECT_TRUE(page.input.KeyDown(page.machine, {"KeyC", "c", false, false, true}));
    EXPECT_TRUE(page.input.KeyDown(page.machine, {"F11", "F11"}));
    for (const char* code : {"Tab", "Space", "ArrowDown", "F10", "Backquote", "Escape"})
        EXPECT_FALSE(page.input.KeyDown(page.machine, {code, code})) << code;
}

TEST(DomInput, LosingTheFocusLetsGoOfEveryHeldKeyOnce) {
    Page page;
    page.input.KeyDown(page.machine, {"KeyA", "a"});
    page.input.KeyDown(page.machine, {"ArrowLeft", "ArrowLeft"});
    page.input.KeyDown(page.machine, {"ArrowLeft", "ArrowLeft"});  // the key's repeat
    page.input.KeyDown(page.machine, {"KeyZ", "z"});
    page.input.FrameRan(page.machine);
    page.input.KeyUp(page.machine, "KeyZ");
    page.bytes.clear();
    page.input.FocusLost(page.machine);
    // The table's order: by code name. Each held key is let go once; Z was let go already.
    EXPECT_EQ(page.bytes, (std::vector<uint8_t>{0xCB, 0x9E}));
    page.bytes.clear();
    page.input.FocusLost(page.machine);
    EXPECT_TRUE(page.bytes.empty());
}

TEST(DomInput, AKeySentDownAndUpAtOnceIsLetGoOnlyOnceAFrameHasRun) {
    Page page;
    page.input.KeyDown(page.machine, {"Backquote", "`"});
    page.input.KeyUp(page.machine, "Backquote");
    page.input.KeyDown(page.machine, {"KeyA", "a"});
    page.input.FocusLost(page.machine);  // A's release waits as well
    EXPECT_EQ(page.bytes, (std::vector<uint8_t>{0x29, 0x1E}));
    page.input.FrameRan(page.machine);
    EXPECT_EQ(page.bytes, (std::vector<uint8_t>{0x29, 0x1E, 0xA9, 0x9E}));
    page.input.FrameRan(page.machine);
    EXPECT_EQ(page.bytes.size(), 4u);

    // With no handler hooked the keys go to the buffer and nothing waits.
    page.machine.UnhookKeyboard();
    page.input.KeyDown(page.machine, {"KeyA", "a"});
    page.input.KeyUp(page.machine, "KeyA");
    page.machine.HookKeyboard([&page](uint8_t byte) { page.bytes.push_back(byte); });
    page.input.FrameRan(page.machine);
    EXPECT_EQ(page.bytes.size(), 4u);
}

TEST(DomInput, PressesCountEachKeyOnceWhateverItsRepeatsAndEveryEventCounts) {
    Page page;
    page.input.KeyDown(page.machine, {"KeyA", "a"});
    page.input.KeyDown(page.machine, {"KeyA", "a"});
    page.input.KeyDown(page.machine, {"KeyA", "a"});
    page.input.KeyUp(page.machine, "KeyA");
    page.input.KeyDown(page.machine, {"KeyA", "a"});
    page.input.KeyDown(page.machine, {"Fn", ""});  // a key the PC lacks still ends a key wait
    EXPECT_EQ(page.input.presses(), 3u);
    EXPECT_EQ(page.input.keyEvents(), 6u);
}

TEST(DomInput, TheTouchControlsKeysOutliveALostFocusAndTheSoftKeyboardTypesAsTheWindowsText) {
    Page page;
    page.input.ControlKey(page.machine, {"ArrowLeft", "ArrowLeft"}, true);
    page.input.FrameRan(page.machine);
    page.input.FocusLost(page.machine);  // the finger still holds it
    EXPECT_EQ(page.bytes, std::vector<uint8_t>{0x4B});
    page.input.ControlKey(page.machine, {"ArrowLeft", "ArrowLeft"}, false);
    EXPECT_EQ(page.bytes, (std::vector<uint8_t>{0x4B, 0xCB}));
    // In flight typed text reaches neither the table nor the buffer, as in the window.
    page.input.Typed(page.machine, "a");
    EXPECT_EQ(page.bytes.size(), 2u);
    EXPECT_EQ(page.machine.keysWaiting(), 0u);

    page.machine.UnhookKeyboard();
    page.input.Typed(page.machine, "d%\xC3\xA9\xE2\x82\xAC");  // the euro sign is not in code page 437
    page.input.ControlKey(page.machine, {"Enter", "Enter"}, true);
    page.input.ControlKey(page.machine, {"Enter", "Enter"}, false);
    for (const std::string expected : {"d", "%", "\x82", "\r", ""}) EXPECT_EQ(page.machine.ReadKeyBuffer(), expected);
    EXPECT_EQ(page.input.presses(), 2u);
    EXPECT_EQ(page.input.keyEvents(), 6u);
}

TEST(DomInput, PadKeysReachTheTableAndTheConsoleGetsOnlyItsOwnTwoKeysFromThem) {
    Page page;
    page.input.PadKeys(page.machine, {{0x1E, true}, {0x4B, true}}, false);
    page.input.PadKeys(page.machine, {{0x4B, false}}, false);  // let go before a frame saw it
    EXPECT_EQ(page.bytes, (std::vector<uint8_t>{0x1E, 0x4B}));
    page.input.FrameRan(page.machine);
    EXPECT_EQ(page.bytes, (std::vector<uint8_t>{0x1E, 0x4B, 0xCB}));

    page.machine.UnhookKeyboard();
    page.input.PadKeys(page.machine, {{0x1E, false}, {0x22, true}, {0x29, true}, {0x01, true}}, false);
    for (const std::string expected : {"`", "\x1b", ""}) EXPECT_EQ(page.machine.ReadKeyBuffer(), expected);
    // Start in the key wait is a press with no key of its own.
    page.input.PadKeys(page.machine, {}, true);
    EXPECT_EQ(page.input.presses(), 6u);
    EXPECT_EQ(page.input.keyEvents(), 8u);
}

TEST(DomInput, TheMouseOnTheCanvasIsScaledToTheDriversRangeAndHeldInIt) {
    Page page;
    std::vector<MouseEvent> events;
    page.machine.HookMouse([&events](int16_t x, int16_t y, int16_t b) { events.push_back({x, y, b}); }, 799, 599);
    struct Case {
        double x, y;
        int buttons;
        MouseEvent expected;
    };
    // A canvas shown at 1200 x 900 CSS pixels: half as big again as the page.
    const Case cases[] = {
        {0, 0, 0, {0, 0, 0}},        {600, 450, 1, {400, 300, 1}}, {1200, 900, 2, {799, 599, 2}},
        {-30, 2000, 4, {0, 599, 4}}, {1.5, 1.4, 3, {1, 1, 3}},     {300, 300, 8, {200, 200, 0}},
    };
    for (const Case& c : cases) page.input.Mouse(page.machine, c.x, c.y, 1200, 900, c.buttons);
    ASSERT_EQ(events.size(), std::size(cases));
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].x, cases[i].expected.x) << i;
        EXPECT_EQ(events[i].y, cases[i].expected.y) << i;
        EXPECT_EQ(events[i].buttons, cases[i].expected.buttons) << i;
    }
}

}  // namespace

}  // namespace vyrex
