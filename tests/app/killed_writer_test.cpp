// A writer killed mid-write: the file is old or new and whole, and no temporary name outlives it.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "runner_support.h"
#include "support/recording_machine.h"
#include "support/test_support.h"

namespace {

constexpr size_t kShotSize = 1078 + 800 * 600;

// vyrex-headless on the script, killed after the given time; its process id.
pid_t RunAndKill(const std::string& script, std::chrono::microseconds after) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::execl(VYREX_HEADLESS, VYREX_HEADLESS, script.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    std::this_thread::sleep_for(after);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return child;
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
    std::string script = "frames 1\n";
    for (int i = 0; i < 400; ++i) script += "shot s.bmp\ndump d.json\n";
    folder.Write("writes.txt", script);
    folder.Write("console.bmp", "");  // as start-up leaves it
    const std::set<std::string> before = Names();
    // From before the first write to well into the run, so kills land in every part of a write.
    for (int kill = 0; kill < 60; ++kill) {
        const pid_t writer = RunAndKill("writes.txt", std::chrono::microseconds(3000 + 1500 * kill));
        std::set<std::string> now = Names();
        if (now.erase("s.bmp")) {
            EXPECT_EQ(std::filesystem::file_size("s.bmp"), kShotSize) << "kill " << kill;
        }
        now.erase("d.json");
        // Only a replaced file is named apart, for the two calls from its link to its rename.
        for (const char* name : {"s.bmp", "d.json"})
            now.erase(name + std::string(".vyrex-tmp-") + std::to_string(writer));
        EXPECT_EQ(now, before) << "kill " << kill;
    }
    ASSERT_EQ(RunProgram("-", "").status, 0);
    std::set<std::string> after = Names();
    for (const char* name : {"s.bmp", "d.json", "program.in", "program.out", "program.err"}) after.erase(name);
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
