// vyrex-check --pack: a level's own files into a zip another player's drop unpacks whole; links and broken levels never.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/levels/new_level.h"
#include "app/program_run.h"
#include "support/test_paths.h"
#include "zip_maker.h"

namespace vyrex {

namespace fs = std::filesystem;

// Runs the checker program with --pack on level folders and judges it by exit status, printed text
// and the files left behind. The first test hands the finished zip to MakeNewLevel, so packing and
// dropping are checked as one round trip; the second covers the refusals.
TEST(LevelPack, APackedLevelDropsInAsTheSameLevel) {
    ScratchFolder folder;
    fs::create_directories("gate/trips");
    folder.Write("gate/level.3dl", kGateLevel);
    folder.Write("gate/trips/day1.txt", "start\nend\n");
    folder.Write("outside", "not the level's");
    fs::create_symlink("../outside", "gate/outside");
    fs::create_directories("gate/screenshots");
    folder.Write("gate/screenshots/vyrex-1.png", "a picture");
    const ProgramEnd pack = RunProgramAs({{VYREX_CHECK, "--pack", "gate"}});
    ASSERT_EQ(pack.status, 0) << pack.err;
    EXPECT_EQ(pack.out, "packed gate into gate.zip\n");
    std::ostringstream out;
    const NewLevel dropped = MakeNewLevel("gate.zip", "levels", fs::path(VYREX_DATA), out);
    EXPECT_EQ(dropped.name, "gate");
    EXPECT_EQ(folder.Read("levels/gate/level.3dl"), kGateLevel);
    EXPECT_EQ(folder.Read("levels/gate/trips/day1.txt"), "start\nend\n");
    // A link copied here would point to levels/outside, which does not exist. Plain exists follows
    // links and would report it absent, so symlink_status looks at the link itself.
    EXPECT_FALSE(fs::exists(fs::symlink_status("levels/gate/outside")));
    EXPECT_FALSE(fs::exists("levels/gate/screenshots"));
}

TEST(LevelPack, RefusesWhatIsNoLevelAndALevelStartUpWouldRefuse) {
    ScratchFolder folder;
    fs::create_directories("empty");
    const ProgramEnd none = RunProgramAs({{VYREX_CHECK, "--pack", "empty"}});
    EXPECT_EQ(none.status, 2);
    EXPECT_NE(none.err.find("is no level"), std::string::npos) << none.err;
    fs::create_directories("broken");
    folder.Write("broken/level.3dl", "1,,2\n");
    const ProgramEnd broken = RunProgramAs({{VYREX_CHECK, "--pack", "broken"}});
    EXPECT_EQ(broken.status, 1);
    EXPECT_NE(broken.out.find("broken/level.3dl:1:3: error: Not a number"), std::string::npos) << broken.out;
    EXPECT_FALSE(fs::exists("broken.zip"));
    // An argument too many is an error in the call and ends with 2, where errors in the level end
    // with 1.
    EXPECT_EQ(RunProgramAs({{VYREX_CHECK, "--pack", "broken", "level.3dl"}}).status, 2);
}

}  // namespace vyrex
