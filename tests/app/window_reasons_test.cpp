// What stops or spoils the window program's start is said, with the system's reason; what a killed writer left goes.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>

#include "program_run.h"
#include "support/test_support.h"

namespace vyrex {

#ifdef VYREX_WINDOW_PROGRAM
namespace fs = std::filesystem;

namespace {

// A play folder already filled, as by an earlier start.
struct FilledFolder {
    // The folder member is built first, so the relative "play" lands inside it, where Window has
    // its play folder. Without the recursive option the copy takes the files directly in the data
    // folder and leaves out subfolders.
    FilledFolder() { fs::copy(fs::path(VYREX_DATA), "play"); }
    ScratchFolder folder;
    const fs::path& path() const { return folder.path(); }
};

}  // namespace

TEST(WindowReasons, APlayFolderOrARecordingThatCannotBeMadeSaysWhyAndEndsTheStart) {
    ScratchFolder folder;
    folder.Write("blocked", "a file where a folder should be");
    // A path that leads through a plain file fails with "Not a directory"; the recording below,
    // whose folders are simply missing, fails with "No such file or directory".
    const std::string blocked = (folder.path() / "blocked/vyrex").string();
    ProgramStart start = Window(folder.path());
    start.environment.push_back("VYREX_HOME=" + blocked);
    ProgramEnd run = RunProgramAs(start);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "vyrex: cannot make the folder " + blocked + ": Not a directory\n");

    run = RunProgramAs(Window(folder.path(), {"--record", "no/such/folder/trip.vxs"}));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "vyrex: cannot write no/such/folder/trip.vxs: No such file or directory\n");
}

TEST(WindowReasons, ARecordingCutShortIsSaidToBeWithItsReason) {
    FilledFolder filled;
    // /dev/full opens like any file but refuses each write as a full disk does, so the trouble
    // appears after the start has succeeded and the exit status stays 0.
    const ProgramEnd run = RunProgramAs(WindowToWelcome(filled.path(), {"--record", "/dev/full"}));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "vyrex: the recording /dev/full is cut short: No space left on device\n");
}

TEST(WindowReasons, SettingsThatCannotBeSavedForWantOfAHomeAreSaidOnce) {
    FilledFolder filled;
    ProgramStart start = WindowToWelcome(filled.path());
    start.environment.insert(start.environment.end(), {"HOME", "XDG_CONFIG_HOME"});
    const ProgramEnd run = RunProgramAs(start);
    EXPECT_EQ(run.status, 0);
    // The whole error output is compared, so the same message said twice would fail.
    EXPECT_EQ(run.err, "vyrex: settings not saved: neither HOME nor an absolute XDG_CONFIG_HOME is set\n");
}

TEST(WindowReasons, TheStartClearsAwayTheSettingsTemporaryOfAKilledWriter) {
    FilledFolder filled;
    // The child ends at once and is waited for, which yields a process number that has just gone
    // out of use. Unwaited, it would stay a zombie and its number would still count as a process.
    // _exit keeps the child from flushing buffers and running exit handlers it shares with the
    // test.
    const pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const fs::path settings = filled.path() / "config" / "vyrex";
    fs::create_directories(settings);
    const std::string dead = "vyrex.ini.vyrex-tmp-" + std::to_string(ended);
    // This test process lives until the program has finished, so its number stands for a writer
    // still at work.
    const std::string alive = "vyrex.ini.vyrex-tmp-" + std::to_string(::getpid());
    for (const std::string& name : {dead, alive}) filled.folder.Write("config/vyrex/" + name, "half the settings");
    const ProgramEnd run = RunProgramAs(WindowToWelcome(filled.path()));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(fs::exists(settings / dead));
    EXPECT_TRUE(fs::exists(settings / alive)) << "a writer still running keeps its file";
    EXPECT_TRUE(fs::exists(settings / "vyrex.ini"));
}
#endif

}  // namespace vyrex
