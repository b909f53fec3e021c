// The start-up picture: a missing file made empty, short files read no further than they hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "images/startup_picture.h"
#include "support/test_support.h"

namespace vyrex {

TEST(StartupPicture, AMissingFileIsCreatedEmptyAndStaysOpen) {
    ScratchFolder folder;
    TestGame t;
    ReadStartupPicture(t.g(), "console.bmp");
    ASSERT_TRUE(std::filesystem::exists("console.bmp"));
    EXPECT_EQ(std::filesystem::file_size("console.bmp"), 0u);
    EXPECT_TRUE(t.g().files.startupPicture.is_open());
}

TEST(StartupPicture, ReadsFromThePixelDataNoFurtherThanTheFileHolds) {
    struct Case {
        size_t size;
        std::streamoff positionAfter;
    };
    const Case cases[] = {
        {1, 0},  // under two bytes: left unread
        {1000, 0},  // ends before the pixel data: nothing to read
        {2000, 2000},  // a short picture is walked to its end
        {1078 + 198 * 320 + 500, 1078 + 198 * 320},  // 198 rows of 320 bytes, the rest untouched
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        const std::string picture(c.size, '\x07');
        folder.Write("console.bmp", picture);
        TestGame t;
        ReadStartupPicture(t.g(), "console.bmp");
        std::fstream& channel = t.g().files.startupPicture;
        SCOPED_TRACE(c.size);
        ASSERT_TRUE(channel.is_open());
        EXPECT_EQ(std::streamoff(channel.tellg()), c.positionAfter);
        EXPECT_EQ(folder.Read("console.bmp"), picture);
    }
}

TEST(StartupPicture, AFolderInItsPlaceIsPassedOver) {
    ScratchFolder folder;
    std::filesystem::create_directory("console.bmp");
    TestGame t;
    EXPECT_NO_THROW(ReadStartupPicture(t.g(), "console.bmp"));
    EXPECT_FALSE(t.g().files.startupPicture.is_open());
    EXPECT_TRUE(std::filesystem::is_directory("console.bmp"));
}

}  // namespace vyrex
