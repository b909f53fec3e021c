// save, load and open keep to the game's folder: names that start at the root or climb out of
// it are refused, every name inside it, subfolders included, works as before.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "console/safe_path.h"
#include "console_test_helpers.h"
#include "support/test_support.h"

namespace vyrex {

namespace fs = std::filesystem;

namespace {

// The game plays in play/ inside a scratch folder, so what a name reaches outside it shows.
struct PlayFolder : TestGame {
    PlayFolder() {
        fs::create_directories("play/sub");
        fs::current_path("play");
        g().console.current = 30;
        g().script.printStartLine = 10;
        g().console.lines[11] = "saved line";
    }
    // The reason of the fault the line raises, or "" when it ran.
    std::string Fault(const std::string& line) {
        try {
            RunLine(g(), line);
        } catch (const RuntimeFault& fault) {
            return fault.Reason();
        }
        return "";
    }
    ScratchFolder scratch;
};

const std::string kOutside = ": the name reaches outside the game's folder";

}  // namespace

TEST(SafePath, ANameStaysWhenNoPartOfItsPathGoesAboveTheFolder) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"name.txt", true},
        {"sub/name.txt", true},
        {"sub/../name.txt", true},
        {"./name.txt", true},
        {"sub//name.txt", true},
        {"..name.txt", true},
        {"sub/..", true},
        {".txt", true},
        {"", true},
        {"..\\name.txt", true},
        {"sub/../sub/../a", true},
        {"...", true},
        {"/name.txt", false},
        {"//name.txt", false},
        {"../name.txt", false},
        {"../../name.txt", false},
        {"sub/../../name", false},
        {"..", false},
        {"./../name", false},
        {"sub/../..", false},
    };
    for (const auto& [name, stays] : cases) EXPECT_EQ(StaysInWorkingFolder(name), stays) << '"' << name << '"';
}

TEST(SafePath, SaveLoadAndOpenRefuseANameOutsideTheFolderAndTouchNothingThere) {
    PlayFolder t;
    const std::string parent = fs::current_path().parent_path().string();
    fs::remove("/vyrexts.txt");
    EXPECT_EQ(t.Fault("save /vyrexts"), "Cannot write /vyrexts.txt" + kOutside);
    EXPECT_EQ(t.g().console.words[1], "/vyrexts.txt") << "the status shows the name as before";
    // Named after this process, so no file of another run can stand in for one made here.
    const std::string climbing = "../../vyrex-outside-" + std::to_string(::getpid());
    EXPECT_EQ(t.Fault("load " + climbing), "Cannot open " + climbing + ".txt" + kOutside);
    EXPECT_EQ(t.Fault("load " + parent + "/made"), "Cannot open " + parent + "/made.txt" + kOutside);
    t.scratch.Write("secret.dat", "1,2");
    EXPECT_EQ(t.Fault("open ../secret.dat input"), "Cannot open ../secret.dat for input" + kOutside);
    EXPECT_EQ(t.Fault("open " + parent + "/secret.dat input"),
              "Cannot open " + parent + "/secret.dat for input" + kOutside);
    EXPECT_FALSE(t.g().files.input.is_open());
    EXPECT_FALSE(fs::exists("/vyrexts.txt"));
    EXPECT_FALSE(fs::exists(fs::path(parent) / "made.txt"));
    EXPECT_FALSE(fs::exists(climbing + ".txt"));
    fs::remove("/vyrexts.txt");
}

TEST(SafePath, NamesInsideTheFolderAndItsSubfoldersWorkAsBefore) {
    PlayFolder t;
    EXPECT_EQ(t.Fault("save sub/mine"), "");
    EXPECT_EQ(t.scratch.Read("play/sub/mine.txt"), "saved line\r\n");
    EXPECT_EQ(t.Fault("save ../x"), "") << "the dot rule leaves .txt in the folder";
    EXPECT_TRUE(fs::exists(".txt"));
    t.g().console.current = 40;
    EXPECT_EQ(t.Fault("load sub/../sub/mine"), "");
    EXPECT_EQ(t.g().console.lines[41], "saved line");
    t.scratch.Write("play/sub/d.dat", "2.5");
    EXPECT_EQ(t.Fault("open ./sub/d.dat input"), "");
    EXPECT_EQ(t.Fault("input dx!"), "");
    EXPECT_EQ(t.g().state.dx, 2.5f);
}

}  // namespace vyrex
