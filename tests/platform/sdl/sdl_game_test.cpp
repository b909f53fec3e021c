// The real game on the SDL platform, offscreen: the console by real keys, a closed window, and a
// recorded session that the headless runner replays to the same state.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/common/state_dump.h"
#include "platform/sdl/sdl_platform.h"
#include "shell/game.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "support/test_support.h"

namespace {

// Goes through SDL's event queue rather than calling the platform, so the game meets the key as it
// would a real one. SDL copies the event when it is pushed, so the local may go out of scope.
void PushKey(SDL_Scancode scancode, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    SDL_PushEvent(&e);
}

void PushText(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event holds a small fixed array: longer text is cut to fit and still ends in a zero.
    SDL_strlcpy(e.text.text, utf8, sizeof(e.text.text));
    SDL_PushEvent(&e);
}

// A key pressed and released, with the text it types.
void Press(SDL_Scancode scancode, const char* text = nullptr) {
    // Down, text, up is the order in which SDL reports a real key that types something.
    PushKey(scancode, true);
    if (text) PushText(text);
    PushKey(scancode, false);
}

class SdlGameTest : public ::testing::Test {
protected:
    // Runs before the first fixture is built, so the driver is already chosen when the platform
    // member is made.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    SdlGameTest() {
        for (const char* name : {"level.3dl", "nship.3dl", "pal256.pal"}) {
            std::ifstream in(FixturePath(std::string("platform/") + name), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            folder.Write(name, bytes.str());
        }
        // The lambdas look the counters up through the fixture at each call, so the platform reads
        // their present values, not those at registration.
        platform.WatchGame({[this] { return game->framesBegun; }, [this] { return game->linesDrawn; }});
    }

    void StartWithAKey() {
        // The key is queued first because StartUp runs to its end within this function, leaving no
        // later moment to press one.
        Press(SDL_SCANCODE_SPACE, " ");
        StartUp(g());
    }
    void Frames(int n) {
        for (int i = 0; i < n && !g().ended; ++i) RunGuardedFrame(g());
    }
    // Opens the console with the key left of 1 and waits until it takes typed keys.
    void OpenConsole() {
        PushKey(SDL_SCANCODE_GRAVE, true);
        // The key stays down for up to five frames, and is released only once the console is open.
        for (int i = 0; i < 5 && g().console.open == 0; ++i) Frames(1);
        ASSERT_EQ(g().console.open, 1);
        PushKey(SDL_SCANCODE_GRAVE, false);
    }
    void TypeLine(const char* text) {
        // One event for each byte, so the text must be ASCII; a longer UTF-8 sequence would be
        // split.
        for (const char* c = text; *c; ++c) PushText(std::string(1, *c).c_str());
        Press(SDL_SCANCODE_RETURN);
        // A frame for each character and three to spare: "var1! = 5" has 9 characters and gets 12
        // frames.
        Frames(static_cast<int>(std::strlen(text)) + 3);
    }
    Game& g() { return *game; }

    // The order matters: the machine is built from the platform and the game from the machine, and
    // they are destroyed in reverse, the folder last.
    ScratchFolder folder;
    SdlPlatform platform;
    Machine machine{platform};
    std::unique_ptr<Game> game = std::make_unique<Game>(machine);
};

}  // namespace

TEST_F(SdlGameTest, TheConsoleOpensTakesATypedLineAndClosesOnTheBackquote) {
    ASSERT_TRUE(platform.videoUp()) << platform.FailureReason();
    StartWithAKey();
    Frames(2);
    OpenConsole();
    TypeLine("var1! = 5");
    EXPECT_EQ(g().state.var1, 5.0f);
    // The typed line stays at index 6 and the current line has moved on to 7.
    EXPECT_EQ(g().console.lines[6], "var1! = 5");
    EXPECT_EQ(g().console.current, 7);

    Press(SDL_SCANCODE_GRAVE, "`");
    Frames(12);
    EXPECT_EQ(g().console.open, 0);
    EXPECT_EQ(g().keyboard.installed, 1);
    // Back in flight: A held gives thrust through the key table.
    PushKey(SDL_SCANCODE_A, true);
    Frames(3);
    EXPECT_GT(g().state.movespeed, 0.0f);
}

TEST_F(SdlGameTest, AClosedWindowEndsTheProgramAsEscapeDoes) {
    StartWithAKey();
    Frames(3);
    // Only the window's own close event is queued, no SDL_QUIT, so the ending rests on the
    // platform heeding this one.
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&close);
    MainLoop(g());  // returns: the close arrives at the next flip
    EXPECT_TRUE(g().ended);
    EXPECT_EQ(g().keyboard.installed, 0);
}

TEST_F(SdlGameTest, ARecordedSessionReplaysHeadlessToTheSameState) {
    auto out = std::make_unique<std::ofstream>("session.txt", std::ios::binary);
    // Recording begins before the start-up key is pushed, so the replay has that key too.
    platform.Record(std::make_unique<SessionRecorder>(std::move(out)));
    StartWithAKey();
    PushKey(SDL_SCANCODE_A, true);
    Frames(6);
    PushKey(SDL_SCANCODE_LEFT, true);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 100;
    motion.motion.y = 50;
    SDL_PushEvent(&motion);
    Frames(4);
    PushKey(SDL_SCANCODE_LEFT, false);
    PushKey(SDL_SCANCODE_A, false);
    OpenConsole();
    TypeLine("steps! = 0");
    TypeLine("var1! = sin(30");  // faults: the frame is abandoned before its flip
    // A good line after the faulting one makes the recording cover how the game carries on from an
    // abandoned frame.
    TypeLine("theta! = theta! + 45");
    Press(SDL_SCANCODE_ESCAPE);
    Frames(10);
    PushKey(SDL_SCANCODE_ESCAPE, true);
    MainLoop(g());
    ASSERT_TRUE(g().ended);
    // The session ends before the file is opened again, to be added to here and read by another
    // process.
    platform.EndSession();

    // The temporary stream closes at the end of this statement, so the added command is in the
    // file before the runner starts.
    std::ofstream("session.txt", std::ios::app) << "dump replayed.json\n";
    ASSERT_EQ(std::system((std::string(VYREX_HEADLESS) + " session.txt").c_str()), 0) << folder.Read("session.txt");
    EXPECT_EQ(folder.Read("replayed.json"), StateDump(g())) << folder.Read("session.txt");
}
