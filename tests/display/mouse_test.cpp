// The mouse record: hooked with the mode's range by every mode set, unhooked on leaving graphics.
#include "display_fixture.h"

#include "display/mouse.h"

namespace vyrex {

namespace {

// Sends mouse events through the platform and checks what lands in the VideoState's mouse fields.
// A mode set hooks the mouse with the screen size as its range, and leaving graphics unhooks it;
// events outside that time change nothing in the record.
TEST_F(Display800x600, TheMouseRangeIsTheScreenAndEventsAreRecorded) {
    EXPECT_TRUE(test.machine.mouseHooked());
    EXPECT_EQ(test.machine.mouseXRange(), 800);
    EXPECT_EQ(test.machine.mouseYRange(), 600);
    test.platform.MouseEvent(800, 600, 0b101);
    EXPECT_EQ(video().mouseX, 800);
    EXPECT_EQ(video().mouseY, 600);
    EXPECT_EQ(video().mouseButtons, 0b101);
}

// Positions are clamped to 0..800 and 0..600 with both ends included, so the far edge lies one
// past the last pixel. Buttons keep their low three bits: 15 and -1 become 7, and 8 becomes 0.
TEST_F(Display800x600, EventsAreHeldInsideTheRangeAndTheThreeButtonsOfTheMask) {
    const struct {
        int16_t x, y, buttons;
        int16_t recordedX, recordedY, recordedButtons;
    } cases[] = {
        {900, 700, 15, 800, 600, 7},        {-5, -7, -1, 0, 0, 7},          {801, 601, 8, 800, 600, 0},
        {-32768, 32767, 0x7FFF, 0, 600, 7}, {799, 1, 0b011, 799, 1, 0b011}, {0, 600, 0b100, 0, 600, 0b100},
    };
    for (const auto& c : cases) {
        test.platform.MouseEvent(c.x, c.y, c.buttons);
        EXPECT_EQ(video().mouseX, c.recordedX) << c.x;
        EXPECT_EQ(video().mouseY, c.recordedY) << c.y;
        EXPECT_EQ(video().mouseButtons, c.recordedButtons) << c.buttons;
    }
}

TEST_F(Display800x600, LeavingGraphicsUnhooksAfterAnyNumberOfModeSetsAndKeepsTheLastEvent) {
    int16_t bits = 8;
    // A second mode set on top of the fixture's; one leave must still unhook the mouse.
    SetMode800x600(video(), machine(), bits);
    EXPECT_TRUE(test.machine.mouseHooked());
    test.platform.MouseEvent(12, 34, 2);
    LeaveGraphicsMode(video(), machine());
    EXPECT_FALSE(test.machine.mouseHooked());
    EXPECT_TRUE(test.machine.inTextMode());
    // Sent after the unhooking, so the record must still show the event at 12, 34.
    test.platform.MouseEvent(99, 99, 1);
    EXPECT_EQ(video().mouseX, 12);
    EXPECT_EQ(video().mouseY, 34);
    EXPECT_EQ(video().mouseButtons, 2);
}

TEST(Mouse, TheRecordHoldsZerosBeforeTheModeSet) {
    DisplayPc test;
    EXPECT_FALSE(test.machine.mouseHooked());
    test.platform.MouseEvent(5, 6, 1);
    EXPECT_EQ(test.video.mouseX, 0);
    EXPECT_EQ(test.video.mouseButtons, 0);
}

}  // namespace

}  // namespace vyrex
