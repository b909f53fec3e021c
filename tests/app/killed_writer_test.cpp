// A writer killed mid-write: the file is old or new and whole, and no temporary name outlives it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "runner_support.h"
#include "support/recording_machine.h"
#include "support/test_support.h"

namespace vyrex {

namespace {

constexpr size_t kShotSize = 1078 + 800 * 600;

// vyrex-headless on the script, started.
pid_t Start(const std::string& script) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::execl(VYREX_HEADLESS, VYREX_HEADLESS, script.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return child;
}

// Kills the run once it has written its marker file and the given time has passed after, so that
// however loaded the machine, no kill lands before the writes it is meant to cut into. False
// when the run ended before its marker.
bool KillAfterMarker(pid_t child, const std::string& marker, std::chrono::microseconds after) {
    while (!std::filesystem::exists(marker)) {
        if (::waitpid(child, nullptr, WNOHANG) == child) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    std::this_thread::sleep_for(after);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return true;
}

std::set<std::string> Names() {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(".")) names.insert(entry.path().filename());
    return names;
}

}  // namespace

TEST(KilledWriter, EveryKillLeavesTheFilesWholeAndTheNextStartLeavesNoTemporary) {
    ScratchFolder folder;
    CopyStartupWorld();
    std::string script = "frames 1\ndump begun.json\n";
    for (int i = 0; i < 400; ++i) script += "shot s.bmp\ndump d.json\n";
    folder.Write("writes.txt", script);
    folder.Write("console.bmp", "");  // as start-up leaves it
    const std::set<std::string> before = Names();
    // From the first write on, a little later each time, so kills land in every part of a write.
    for (int kill = 0; kill < 60; ++kill) {
        std::filesystem::remove("begun.json");
        const pid_t writer = Start("writes.txt");
        ASSERT_TRUE(KillAfterMarker(writer, "begun.json", std::chrono::microseconds(500 * kill))) << "kill " << kill;
        std::set<std::string> now = Names();
        if (now.erase("s.bmp")) {
            EXPECT_EQ(std::filesystem::file_size("s.bmp"), kShotSize) << "kill " << kill;
        }
        now.erase("d.json");
        now.erase("begun.json");
        // Only a replaced file is named apart, for the two calls from its link to its rename.
        for (const char* name : {"s.bmp", "d.json"})
            now.erase(name + std::string(".vyrex-tmp-") + std::to_string(writer));
        EXPECT_EQ(now, before) << "kill " << kill;
    }
    ASSERT_EQ(RunProgram("-", "").status, 0);
    std::set<std::string> after = Names();
    for (const char* name : {"s.bmp", "d.json", "begun.json", "program.in", "program.out", "program.err"})
        after.erase(name);
    EXPECT_EQ(after, before);
}

// A capture is written from its gif line to its end: killed anywhere in between, it leaves no
// GIF and nothing that outlives the next start.
TEST(KilledWriter, AKilledCaptureLeavesNoGifAndTheNextStartLeavesNoTemporary) {
    ScratchFolder folder;
    CopyStartupWorld();
    folder.Write("capture.txt", "frames 1\ngif cap.gif\nframes 5\ndump begun.json\nframes 100000\n");
    folder.Write("console.bmp", "");
    const std::set<std::string> before = Names();
    for (int kill = 0; kill < 10; ++kill) {
        std::filesystem::remove("begun.json");
        const pid_t writer = Start("capture.txt");
        ASSERT_TRUE(KillAfterMarker(writer, "begun.json", std::chrono::milliseconds(2 * kill))) << "kill " << kill;
        std::set<std::string> now = Names();
        now.erase("begun.json");
        // A file system without unnamed files keeps the capture under its temporary name.
        now.erase("cap.gif.vyrex-tmp-" + std::to_string(writer));
        EXPECT_EQ(now, before) << "kill " << kill;
    }
    ASSERT_EQ(RunProgram("-", "").status, 0);
    std::set<std::string> after = Names();
    for (const char* name : {"begun.json", "program.in", "program.out", "program.err"}) after.erase(name);
    EXPECT_EQ(after, before);
}

TEST(KilledWriter, TheNextStartClearsAwayWhatADeadWriterLeftAndNothingElse) {
    ScratchFolder folder;
    CopyStartupWorld();
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    const std::string dead = std::to_string(child), alive = std::to_string(::getpid());
    folder.Write("vyrex160.BMP.vyrex-tmp-" + dead, "half a picture");
    folder.Write("mine.txt.vyrex-tmp-" + alive, "a save still under way");
    folder.Write("report.tmp" + dead, "the player's own");
    const std::set<std::string> before = Names();
    ASSERT_EQ(RunProgram("-", "frames 1\n").status, 0);
    std::set<std::string> expected = before;
    expected.erase("vyrex160.BMP.vyrex-tmp-" + dead);
    expected.insert({"console.bmp", "program.in", "program.out", "program.err"});
    EXPECT_EQ(Names(), expected);
}

}  // namespace vyrex
