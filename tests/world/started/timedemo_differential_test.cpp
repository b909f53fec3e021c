// Every frame of the shipped timedemo drawn as the fast paths draw it and as the literal
// algorithms draw it: the same pages, the same sort order and the same depth-key marks.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "app/runner/input_script.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "support/literal_algorithms.h"
#include "support/test_support.h"

namespace vyrex {

namespace {

std::string DataText(const std::string& name) {
    std::ifstream in(DataPath(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The active page holds exactly this frame's world: cleared by the flip, then drawn.
void ExpectFrameAsLiteral(Game& g, uint64_t frame) {
    TestGame literal;
    Game& l = literal.g();
    l.state = g.state;
    l.video = g.video;
    const size_t pageBytes = size_t{l.video.modeInfo.BytesPerScanLine} * l.video.modeInfo.YResolution;
    const size_t first = size_t(l.video.activeFirstLine) * l.video.modeInfo.BytesPerScanLine;
    std::memset(l.video.memory.data() + first, 0, pageBytes);
    LiteralRenderWorld(l);
    ASSERT_TRUE(l.video.memory == g.video.memory) << "page of frame " << frame;
    ASSERT_EQ(l.state.sortcount, g.state.sortcount) << "frame " << frame;
    ASSERT_TRUE(l.state.sortorder == g.state.sortorder) << "frame " << frame;
    ASSERT_EQ(std::memcmp(l.state.depthkey.data(), g.state.depthkey.data(), l.state.depthkey.size() * sizeof(float)), 0)
        << "keys of frame " << frame;
}

// The timedemo's lines fed to the game as the headless runner feeds them, checked frame by frame.
uint64_t RunTimedemoChecked(int16_t sortit) {
    ScratchFolder folder;
    for (const char* name : {"level.3dl", "nship.3dl", "pal256.pal", "flypast.txt"}) folder.Write(name, DataText(name));
    TestGame t;
    Game& g = t.g();
    StartUp(g);
    g.state.sortit = sortit;
    std::istringstream script(DataText("timedemo.vxs"));
    std::string text;
    uint64_t frames = 0;
    while (std::getline(script, text)) {
        const std::optional<ScriptLine> line = ParseScriptLine(text);
        if (!line) continue;
        switch (line->command) {
            case ScriptCommand::Frames:
                for (uint64_t i = 0; i < line->count; ++i) {
                    RunGuardedFrame(g);
                    ++frames;
                    t.platform.SetClock(double(frames) / 60.0);
                    ExpectFrameAsLiteral(g, frames);
                    if (::testing::Test::HasFatalFailure()) return frames;
                }
                break;
            case ScriptCommand::Down: t.platform.KeyDown(line->scanCode); break;
            case ScriptCommand::Up: t.platform.KeyUp(line->scanCode); break;
            case ScriptCommand::Type:
                for (const char c : line->text) t.platform.TypeCharacter(c);
                break;
            case ScriptCommand::Key:
                if (line->extendedKey) t.platform.TypeExtendedKey(line->scanCode);
                else t.platform.TypeCharacter(line->character);
                break;
            default: ADD_FAILURE() << "the timedemo uses no such line: " << text;
        }
    }
    EXPECT_FALSE(g.ended);
    return frames;
}

// Sorted, so that every pass goes through the fast sort; in list order the frames run no other
// fast path than the ones they share with this.
TEST(TimedemoDifferential, EverySortedFrameIsTheLiteralFrame) { EXPECT_GT(RunTimedemoChecked(1), 1900u); }

}  // namespace

}  // namespace vyrex
