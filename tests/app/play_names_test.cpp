// Scripts played by vyrex --play write only inside the folder played in; vyrex-headless writes where told.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

#include "app/runner/runner.h"
#include "support/recording_machine.h"
#include "support/test_support.h"

namespace vyrex {

namespace fs = std::filesystem;

namespace {

// A scratch folder with the game's world in its subfolder play, where the script runs, so a name
// that climbs out by one lands in the scratch folder and nowhere else.
struct PlayedFolder {
    PlayedFolder() {
        fs::create_directory("play");
        fs::current_path("play");
        CopyStartupWorld();
        fs::create_directory("sub");
    }
    ScratchFolder folder;
};

struct Played {
    int status;
    std::string err;
};

Played RunScriptLines(const std::string& script, bool namesStayInFolder) {
    std::istringstream in(script);
    std::ostringstream out, err;
    const int status = RunHeadless(in, HeadlessOptions{.namesStayInFolder = namesStayInFolder}, out, err);
    return {status, err.str()};
}

std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

}  // namespace

TEST(PlayedNames, ANameReachingOutsideIsAMalformedLineAndNothingRunsPastIt) {
    for (const char* line :
         {"dump ../state.json", "shot HERE/page.bmp", "welcome sub/../../welcome.bmp", "gif ../capture.gif"}) {
        PlayedFolder played;
        // Even a name that leads back inside is refused when it starts at the root, as the console's are.
        std::string named = line;
        if (const size_t here = named.find("HERE"); here != std::string::npos)
            named.replace(here, 4, fs::current_path().string());
        SCOPED_TRACE(named);
        const std::set<std::string> before = Names(".");
        const Played run = RunScriptLines(named + "\nframes 1\ndump after.json\n", true);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "line 1: \"" + named.substr(named.find(' ') + 1) + "\" reaches outside the game's folder\n");
        EXPECT_EQ(Names("."), before);
        EXPECT_EQ(Names(played.folder.path()), std::set<std::string>{"play"});
    }
}

TEST(PlayedNames, NamesInsideTheFolderAreWrittenAndTheHeadlessRunnerStillWritesAnywhere) {
    PlayedFolder played;
    const Played inside =
        RunScriptLines("frames 1\ndump sub/state.json\nshot sub/../page.bmp\ngif ./cap.gif\nframes 2\n", true);
    EXPECT_EQ(inside.status, 0) << inside.err;
    for (const char* name : {"sub/state.json", "page.bmp", "cap.gif"}) EXPECT_TRUE(fs::exists(name)) << name;

    const Played headless = RunScriptLines("frames 1\ndump ../state.json\n", false);
    EXPECT_EQ(headless.status, 0) << headless.err;
    EXPECT_TRUE(fs::exists(played.folder.path() / "state.json"));
}

#ifdef VYREX_WINDOW_PROGRAM
// The window program plays a script the way a player starts one: from the folder holding it.
TEST(PlayedNames, TheWindowProgramsPlayRefusesANameReachingOutside) {
    PlayedFolder played;
    played.folder.Write("play/shared.vxs", "frames 3\ndump ../state.json\n");
    const std::string command =
        std::string("SDL_VIDEODRIVER=offscreen '") + VYREX_WINDOW_PROGRAM + "' --play shared.vxs > run.out 2> run.err";
    const int raw = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 2);
    EXPECT_EQ(played.folder.Read("play/run.err"), "line 2: \"../state.json\" reaches outside the game's folder\n");
    EXPECT_FALSE(fs::exists(played.folder.path() / "state.json"));
}
#endif

}  // namespace vyrex
