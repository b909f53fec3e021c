// The recorder writes every delivery as a line of the headless input script, each key by the
// name the input script gives it.
#include "app/runner/session_recorder.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/runner/input_script.h"
#include "support/test_support.h"

namespace vyrex {

namespace {

struct Recording {
    Recording() {
        auto stream = std::make_unique<std::ostringstream>();
        out = stream.get();
        recorder = std::make_unique<SessionRecorder>(std::move(stream), [this] { return frames; });
    }
    std::ostringstream* out;
    uint64_t frames = 0;
    std::unique_ptr<SessionRecorder> recorder;
};

constexpr const char* kStart = "# a session of vyrex, for vyrex-headless\ntick 0\n";

}  // namespace

TEST(SessionRecorder, WritesTheScriptLinesInDeliveryOrder) {
    Recording r;
    r.recorder->Clock(0);  // the headless clock already reads 0
    r.recorder->Clock(1.25);
    r.recorder->KeyboardByte(0x1E);
    r.recorder->KeyboardByte(0x9E);
    r.frames = 1;
    r.recorder->PageFlip();
    r.recorder->Clock(1.25);
    r.frames = 3;  // a frame abandoned before its flip still counts
    r.recorder->PageFlip();
    r.recorder->PageFlip();
    r.recorder->Clock(0.1 + 0.2);
    r.recorder->Mouse(800, 0, 5);
    r.frames = 4;  // the last frame ends without a flip, on Escape
    r.recorder->End();
    EXPECT_EQ(r.out->str(), std::string(kStart) +
                                "clock 1.25\n"
                                "down 1E\n"
                                "up 1E\n"
                                "frames 1\n"
                                "frames 2\n"
                                "clock 0.30000000000000004\n"
                                "mouse 800 0 5\n"
                                "frames 1\n");
}

// Every name of the input script's table comes back as its key line; any other character as a
// type line, and an extended key the script cannot name not at all.
TEST(SessionRecorder, BufferEntriesAsTheKeyLinesOfTheScriptsOwnNames) {
    Recording r;
    std::string expected = kStart;
    for (const ScriptKeyName& key : kScriptKeyNames) {
        r.recorder->BufferEntry(key.extended ? std::string{'\0', static_cast<char>(key.code)}
                                             : std::string(1, static_cast<char>(key.code)));
        expected += "key " + std::string(key.name) + "\n";
    }
    for (const std::string entry : {"a", "#", "\xE9"}) {
        r.recorder->BufferEntry(entry);
        expected += "type " + entry + "\n";
    }
    r.recorder->BufferEntry(std::string{'\0', 0x57});  // F11
    r.recorder->BufferEntry("");
    EXPECT_EQ(r.out->str(), expected);
}

}  // namespace vyrex
