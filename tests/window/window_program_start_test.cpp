// The window program at its start: what a killed writer of an earlier session left is cleared away.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "support/recording_machine.h"
#include "support/test_support.h"

namespace vyrex {

TEST(WindowProgramStart, ClearsAwayTheTemporaryFileOfADeadWriterOnly) {
    ScratchFolder folder;
    CopyStartupWorld();
    const pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const std::string stale = "vyrex160.BMP.vyrex-tmp-" + std::to_string(ended);
    const std::string live = "mine.txt.vyrex-tmp-" + std::to_string(::getpid());
    folder.Write(stale, "half a picture");
    folder.Write(live, "a save still under way");
    const pid_t game = ::fork();
    if (game == 0) {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::execl(VYREX_WINDOW_PROGRAM, VYREX_WINDOW_PROGRAM, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // The game then waits at its welcome screen for a key that never comes.
    for (int i = 0; i < 500 && std::filesystem::exists(stale); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ::kill(game, SIGKILL);
    ::waitpid(game, nullptr, 0);
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(live));
}

}  // namespace vyrex
