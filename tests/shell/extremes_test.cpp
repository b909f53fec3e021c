// Start-up at the extremes: data files far over their tables' capacity end it with a clear message.
#include <gtest/gtest.h>

#include <string>

#include "fault/runtime_fault.h"
#include "shell/startup.h"
#include "support/recording_machine.h"
#include "support/test_support.h"

namespace vyrex {

// Overfills one data file at a time and checks that start-up stops with a RuntimeFault carrying
// both the short message and the detail naming the file and its limit. Each case gets its own
// folder and game, so nothing carries over from one to the next.
TEST(StartUpExtremes, FilesFarOverCapacityStopStartUpWithTheirMessage) {
    struct Case {
        const char* file;
        int lines;
        const char* message;
        const char* detail;
    };
    const Case cases[] = {
        {"level.3dl", 50000, "Level file too long", "level.3dl holds more than 1140 lines"},
        {"nship.3dl", 10000, "Ship model file too long", "nship.3dl holds more than 100 lines"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ScratchFolder folder;
        CopyStartupWorld();
        std::string text;
        for (int i = 0; i < c.lines; ++i) text += "1, 2, 3, 4, 5, 6, 7, 8\n";
        // Written after CopyStartupWorld, so that the overlong file is the one StartUp finds under
        // this name.
        folder.Write(c.file, text + "0.2\n");
        TestGame t;
        try {
            StartUp(t.g());
            ADD_FAILURE() << "start-up went on";
        } catch (const RuntimeFault& fault) {
            EXPECT_STREQ(fault.what(), c.message);
            EXPECT_EQ(fault.detail, c.detail);
        }
        // The fault must come before the recovery is armed, the keyboard hooked or a frame
        // presented.
        EXPECT_FALSE(t.g().recoveryArmed);
        EXPECT_FALSE(t.machine.keyboardHooked());
        EXPECT_EQ(t.platform.presentCalls, 0) << "no frame is ever drawn";
    }
}

}  // namespace vyrex
