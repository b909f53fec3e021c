// A level dropped onto the real window: made in levels/, checked, and flown by a fresh game on the same window.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/runner/pictures.h"
#include "app/window/level_session.h"
#include "platform/machine.h"
#include "platform/sdl/sdl_host.h"
#include "pushed_events.h"
#include "records/game.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "support/test_paths.h"

namespace vyrex {

namespace fs = std::filesystem;

namespace {

constexpr const char* kGate =
    "-30, 85, -400, -30, -45, -400, 14, 0\n30, 85, -400, 30, -45, -400, 14, 0\n"
    "-30, -45, -400, 30, -45, -400, 12, 0\n0, 85, -100, 0, 85, -700, 10, 0\n0.2, 0, 0, 0, 0, 0, 0, 0\n";

void PushDrop(const fs::path& path) {
    SDL_Event e{};
    e.type = SDL_DROPFILE;
    e.drop.file = SDL_strdup(path.c_str());
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// A flight on the host until the session ends it, or the frames run out.
struct Flight {
    Flight(SdlHost& platform, LevelSession& session) : machine(platform), game(std::make_unique<Game>(machine)) {
        platform.WatchFlips([&](const FrameView&, double, const CaptureRequests&) { session.AtFlip(platform); });
    }
    bool RunUntilEnded(SdlHost& platform, int frames) {
        for (int i = 0; i < frames && !platform.QuitRequested(); ++i) RunGuardedFrame(*game);
        if (!platform.QuitRequested()) return false;
        MainLoop(*game);
        return true;
    }
    Machine machine;
    std::unique_ptr<Game> game;
};

void Picture(const Game& g, const std::string& name) {
    fs::create_directories("/tmp/levels-pictures");
    std::ofstream(fs::path("/tmp/levels-pictures") / name, std::ios::binary) << VisiblePagePng(g.video);
}

}  // namespace

TEST(LevelDrop, AZipDroppedOntoTheWindowIsMadeALevelAndFlownOnTheSameWindow) {
    ScratchFolder folder;
    for (const char* name : {"level.3dl", "nship.3dl", "pal256.pal"}) fs::copy_file(DataPath(name), name);
    const fs::path play = fs::current_path();
    folder.Write("arch.py", "import zipfile\nz = zipfile.ZipFile('arch.zip', 'w')\n"
                            "z.writestr('arch/level.3dl', open('gate.3dl').read())\nz.close()\n");
    folder.Write("gate.3dl", kGate);
    ASSERT_EQ(std::system("timeout 30 python3 arch.py"), 0);
    folder.Write("broken.3dl", "1,,2\n");
    SdlHost platform;
    ASSERT_TRUE(platform.videoUp());
    std::ostringstream err;
    LevelSession session(fs::path(VYREX_DATA), false, false, err);
    {
        Flight first(platform, session);
        Press(SDL_SCANCODE_SPACE, " ");
        StartUp(*first.game);
        // A level start-up would refuse is told of, and the flight goes on.
        PushDrop(play / "broken.3dl");
        EXPECT_FALSE(first.RunUntilEnded(platform, 5));
        EXPECT_NE(platform.title().find("the dropped broken.3dl is not played"), std::string::npos) << platform.title();
        EXPECT_NE(err.str().find("broken/level.3dl:1:3: error: Not a number"), std::string::npos) << err.str();
        EXPECT_FALSE(fs::exists("levels/broken"));
        PushDrop(play / "arch.zip");
        ASSERT_TRUE(first.RunUntilEnded(platform, 5));
    }
    ASSERT_TRUE(session.StartAgain(platform));
    EXPECT_EQ(fs::current_path(), play / "levels/arch");
    EXPECT_NE(platform.title().find("Vyrex Flight 3d - arch"), std::string::npos) << platform.title();
    EXPECT_EQ(platform.title().find("not played"), std::string::npos) << platform.title();
    Flight second(platform, session);
    // The fresh game's welcome goes on without a key, and it flies the dropped level.
    StartUp(*second.game);
    EXPECT_FALSE(second.RunUntilEnded(platform, 5));
    EXPECT_EQ(second.game->state.levellines[2].colour, 12);
    EXPECT_EQ(second.game->state.levellines[0].x1, -90.0f);
    EXPECT_TRUE(platform.window()->Seen());
    Picture(*second.game, "after-drop.png");
    // The same dropped again is a level beside it, never over it.
    PushDrop(play / "arch.zip");
    EXPECT_TRUE(second.RunUntilEnded(platform, 5));
    EXPECT_TRUE(fs::is_regular_file(play / "levels/arch 2/level.3dl"));
    platform.WatchFlips({});
}

}  // namespace vyrex
