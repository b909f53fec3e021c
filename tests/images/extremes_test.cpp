// The screenshot writer where it cannot write: a folder without write permission.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fault/runtime_fault.h"
#include "images/screenshot.h"
#include "support/test_support.h"

namespace vyrex {

// Takes write permission off a folder that holds vyrex0.BMP, asks for a screenshot under that same
// name, and checks that the call faults, the old bytes survive and no second entry appears.
TEST(ScreenshotExtremes, AFolderWithoutWritePermissionFaultsAndKeepsTheOldPicture) {
    namespace fs = std::filesystem;
    ScratchFolder folder;
    const std::string old = "BM an older picture";
    folder.Write("vyrex0.BMP", old);
    TestGame t;
    std::string name;
    float counter = 0;
    fs::permissions(folder.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_TRUE(FaultsWherePermissionsHold([&] { WriteScreenshot(t.g(), name, 0, 0, 800, 600, 8, counter); }))
        << "no fault: the picture was written or its failure went unsaid";
    // Removing entries from a folder needs write permission on it, so the permission is back
    // before the scratch folder goes out of scope.
    fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(folder.Read("vyrex0.BMP"), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1) << "no half-written file beside it";
}

}  // namespace vyrex
