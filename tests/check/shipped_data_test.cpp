// vyrex-check over every file the game ships: no error in any, and only what the game itself does
// otherwise than the file says (the palette's entry 28, which the game makes white).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/check/file_kind.h"
#include "check/check_support.h"
#include "support/test_support.h"

namespace vyrex {

namespace fs = std::filesystem;

TEST(ShippedData, EveryShippedFileIsCleanAsTheGameReadsIt) {
    std::vector<std::string> checked, others;
    for (const fs::directory_entry& entry : fs::directory_iterator(VYREX_DATA))
        (KindFromName(entry.path().string()) ? checked : others).push_back(entry.path().filename().string());
    std::sort(checked.begin(), checked.end());
    std::sort(others.begin(), others.end());
    // The input scripts of vyrex-headless and the data file of the tour are no kind of the game's.
    EXPECT_EQ(others, (std::vector<std::string>{"flypast-gif.vxs", "spots.dat", "timedemo.vxs"}));
    EXPECT_EQ(checked, (std::vector<std::string>{"counter.txt", "flypast.txt", "level.3dl", "nship.3dl", "pal256.pal",
                                                 "tour.txt"}));

    ScratchFolder folder;
    AddShippedData();
    const ProgramEnd run = RunCheck(checked);
    EXPECT_EQ(run.out,
              "pal256.pal:29:1: warning: entry 28 shows (63, 63, 63), not the (45, 45, 45) given here: the game sets "
              "it itself after reading the palette\n"
              "28, 45, 45, 45\n"
              "^~\n"
              "1 warning\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

TEST(ShippedData, AFileOfAnotherKindIsAUsageErrorUnlessItsKindIsGiven) {
    ScratchFolder folder;
    AddShippedData();
    const ProgramEnd run = RunCheck({"level.3dl", "spots.dat"});
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "vyrex-check: cannot tell what \"spots.dat\" is from its name: give its kind with --kind "
              "(level, ship, palette, picture, script)\nTry 'vyrex-check --help' for more information.\n");
    EXPECT_EQ(run.status, 2);
    // Read as a console script, the tour's places are lines of no command.
    const ProgramEnd asScript = RunCheck({"--kind", "script", "spots.dat"});
    EXPECT_EQ(asScript.status, 1);
    EXPECT_EQ(asScript.out.substr(0, asScript.out.find('\n')),
              "spots.dat:1:1: error: unknown command \"0,-500,90,\"the\"");
}

}  // namespace vyrex
