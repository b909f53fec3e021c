// The window's F12 pictures, animations and start-up sweep stay beneath the play folder, whatever screenshots/ is.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <vector>

#include "app/play_folder.h"
#include "app/window/window_captures.h"
#include "support/shared_folder.h"

namespace vyrex {

namespace fs = std::filesystem;

namespace {

// Plants each kind of obstacle at the picture folder's name, runs the captures or the start-up
// sweep, and compares outside/ before and after. SharedPlayFolder leaves play/ as the working
// folder, so relative names resolve there, while its scratch() paths start one level higher.
const std::string kLeadsOut = "a link in the name leads outside the game's folder";

// What each capture said, with the time stamp of its name taken out.
std::string Said(const std::ostringstream& stream) {
    // A name such as vyrex-20300102-030405.png becomes vyrex-STAMP.png, so messages compare equal
    // whatever the time.
    return std::regex_replace(stream.str(), std::regex("vyrex-[0-9]{8}-[0-9]{6}"), "vyrex-STAMP");
}

size_t FilesIn(const std::string& folder) {
    // With the error code, a folder that cannot be opened counts as 0 files instead of throwing.
    std::error_code ec;
    size_t count = 0;
    for (const auto& entry : fs::directory_iterator(folder, ec)) count += entry.is_regular_file() ? 1 : 0;
    return count;
}

}  // namespace

TEST(ConfinedCaptures, PicturesAndAnimationsAreWrittenOnlyBeneathThePlayFolder) {
    // Kinds missing from this map, LinkIn and Folder, are the ones where the captures must
    // succeed.
    const std::map<Planted, std::string> reasons = {
        {Planted::LinkOut, kLeadsOut},         {Planted::Fifo, "Not a directory"},
        {Planted::ZeroBehindLink, kLeadsOut},  {Planted::DanglingLink, "No such file or directory"},
        {Planted::DanglingLinkOut, kLeadsOut},
    };
    std::vector<uint8_t> pixels(size_t{800} * 600, 3);
    const ColourTable colours{};
    const FrameView page{pixels.data(), 800, 600, 800, &colours};
    for (const auto& [kind, what] : kEveryPlanted) {
        SharedPlayFolder folder;
        folder.Plant(kind, kPictureFolder);
        // Taken after planting and before any capture, so a difference later can only come from
        // the captures.
        const auto outside = folder.Outside();
        std::ostringstream out, err;
        WindowCaptures captures(kPictureFolder, out, err);
        captures.AtFlip(page, 0, {true, false});
        captures.AtFlip(page, 0.5, {false, true});
        // Finish comes before the checks, which expect the animation's file or its error as well
        // as the picture's.
        captures.Finish(1.0);
        SCOPED_TRACE(what);
        if (reasons.contains(kind)) {
            const std::string reason = reasons.at(kind);
            EXPECT_EQ(Said(err), "vyrex: Cannot write screenshots/vyrex-STAMP.png: " + reason +
                                     "\nvyrex: Cannot write screenshots/vyrex-STAMP.gif: " + reason + "\n");
            EXPECT_EQ(out.str(), "");
        } else {
            EXPECT_EQ(err.str(), "");
            // Two files, one picture and one animation. A link in leads to sub/, which starts
            // empty, so they are counted there.
            EXPECT_EQ(FilesIn(kind == Planted::LinkIn ? "sub" : kPictureFolder), 2u);
        }
        EXPECT_EQ(folder.Outside(), outside);
    }
}

TEST(Confinement, TheStartupSweepClearsOnlyTheScreenshotsBeneathTheFolder) {
    const std::string temporary = "vyrex-1.png.vyrex-tmp-999999999";
    for (const auto& [kind, what] : kEveryPlanted) {
        SharedPlayFolder folder;
        // The same name lies in both places, so a sweep that followed a link out would delete this
        // one and change the snapshot.
        folder.scratch().Write("outside/" + temporary, "another program's");
        folder.scratch().Write("play/sub/" + temporary, "a killed writer's");
        folder.Plant(kind, kPictureFolder);
        const auto outside = folder.Outside();
        RemoveKilledWritersFiles();
        EXPECT_EQ(folder.Outside(), outside) << what;
        // Only LinkIn makes the picture folder lead to sub/, so only then is the leftover swept;
        // with a plain folder it stays, being outside the swept place.
        EXPECT_EQ(fs::exists("sub/" + temporary), kind != Planted::LinkIn) << what;
    }
}

}  // namespace vyrex
