// The recorder writes every delivery as a line of the headless input script.
#include "app/runner/session_recorder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vyrex {

namespace {

struct Recording {
    Recording() {
        auto stream = std::make_unique<std::ostringstream>();
        out = stream.get();
        recorder = std::make_unique<SessionRecorder>(std::move(stream));
    }
    std::ostringstream* out;
    std::unique_ptr<SessionRecorder> recorder;
};

}  // namespace

TEST(SessionRecorder, WritesTheScriptLinesInDeliveryOrder) {
    Recording r;
    r.recorder->Clock(0);  // the headless clock already reads 0
    r.recorder->Clock(1.25);
    r.recorder->KeyboardByte(0x1E);
    r.recorder->KeyboardByte(0x9E);
    r.recorder->FramesBegun(1);
    r.recorder->Clock(1.25);
    r.recorder->FramesBegun(3);  // a frame abandoned before its flip still counts
    r.recorder->FramesBegun(3);
    r.recorder->Clock(0.1 + 0.2);
    r.recorder->Mouse(800, 0, 5);
    EXPECT_EQ(r.out->str(),
              "# a session of vyrex, for vyrex-headless\n"
              "tick 0\n"
              "clock 1.25\n"
              "down 1E\n"
              "up 1E\n"
              "frames 1\n"
              "frames 2\n"
              "clock 0.30000000000000004\n"
              "mouse 800 0 5\n");
}

TEST(SessionRecorder, BufferEntriesAsTypeOrKeyLines) {
    Recording r;
    for (const std::string entry : {"a", "\r", "\x1b", "\b", "\t", " ", "`", "\xE9"}) r.recorder->BufferEntry(entry);
    for (const int code : {72, 80, 75, 77, 73, 81, 71, 79, 82, 83, 59, 68}) {
        r.recorder->BufferEntry(std::string{'\0', static_cast<char>(code)});
    }
    EXPECT_EQ(r.out->str(),
              "# a session of vyrex, for vyrex-headless\ntick 0\n"
              "type a\nkey enter\nkey esc\nkey bksp\nkey tab\nkey space\nkey backquote\ntype \xE9\n"
              "key up\nkey down\nkey left\nkey right\nkey pgup\nkey pgdn\nkey home\nkey end\n"
              "key ins\nkey del\nkey f1\nkey f10\n");
}

}  // namespace vyrex
