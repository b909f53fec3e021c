// A watched level: an edit of a start-up file counts once it settles; what the game writes never counts.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/levels/level_watch.h"
#include "support/test_paths.h"
#include "zip_maker.h"

namespace vyrex {

namespace fs = std::filesystem;

namespace {

using Clock = LevelWatch::Clock;

// The watch looked at n times from start, each a look apart.
Clock::time_point Look(Clock::time_point start, int n) { return start + n * LevelWatch::kLookEvery; }

}  // namespace

TEST(LevelWatch, AnEditCountsOnceWhenItHasSettled) {
    ScratchFolder folder;
    folder.Write("level.3dl", kGateLevel);
    const Clock::time_point start = Clock::now();
    LevelWatch watch(".", start);
    EXPECT_FALSE(watch.Changed(Look(start, 1)));
    folder.Write("level.3dl", std::string(kGateLevel) + "more");
    // Before a look is due nothing is looked at.
    EXPECT_FALSE(watch.Changed(Look(start, 1)));
    EXPECT_FALSE(watch.Changed(Look(start, 2)));
    EXPECT_TRUE(watch.Changed(Look(start, 3)));
    EXPECT_FALSE(watch.Changed(Look(start, 4)));
    // A new copy renamed over it, of the same size, is a change too; so is the palette's coming.
    folder.Write("new.3dl", std::string(kGateLevel) + "MORE");
    fs::rename("new.3dl", "level.3dl");
    folder.Write("pal256.pal", "255, 1, 2, 3\n");
    EXPECT_FALSE(watch.Changed(Look(start, 5)));
    EXPECT_TRUE(watch.Changed(Look(start, 6)));
}

TEST(LevelWatch, WhatTheGameAndTheWindowWriteNeverCounts) {
    ScratchFolder folder;
    folder.Write("level.3dl", kGateLevel);
    const Clock::time_point start = Clock::now();
    LevelWatch watch(".", start);
    fs::create_directories("screenshots");
    folder.Write("screenshots/vyrex-1.png", "picture");
    folder.Write("vyrex0.BMP", "F10's picture");
    folder.Write("mine.txt", "a console save");
    fs::create_directories("trips");
    folder.Write("trips/da.txt", "a console save in a folder");
    for (int n = 1; n < 5; ++n) EXPECT_FALSE(watch.Changed(Look(start, n))) << n;
}

}  // namespace vyrex
