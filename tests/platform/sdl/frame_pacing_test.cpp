// The window's pacing on a fake clock: the game flies as fast on a display of any refresh rate,
// vsync or not.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/frame_schedule.h"
#include "platform/sdl/frame_pacer.h"

namespace vyrex {

namespace {

constexpr uint64_t kTicks = 1'000'000;  // a microsecond clock

struct PacedRun {
    int frames = 0;
    int presents = 0;
    uint64_t longestGap = 0;  // between two flips
};

// Ten seconds of the window program on a fake clock: each frame takes frameTicks to draw, a present
// takes presentTicks of the renderer's work and then, with vsync, waits for the display's next
// refresh, which SDL may not know.
PacedRun TenSeconds(int refreshHz, bool vsync, int fps = 60, int reportedHz = -1, uint64_t presentTicks = 0,
                    uint64_t frameTicks = 3000) {
    FrameSchedule schedule(kTicks, fps);
    PresentGate gate(kTicks, reportedHz >= 0 ? reportedHz : refreshHz, fps, vsync);
    const uint64_t refresh = kTicks / static_cast<uint64_t>(refreshHz);
    PacedRun run;
    uint64_t now = 0, frameStart = 0, lastFlip = 0;
    while (now < 10 * kTicks) {
        now += frameTicks;
        if (run.frames > 0 && now - lastFlip > run.longestGap) run.longestGap = now - lastFlip;
        lastFlip = now;
        ++run.frames;
        const uint64_t next = schedule.NextStart(now);
        if (gate.ShouldPresent(now, next, now - frameStart, schedule.behind())) {
            ++run.presents;
            const uint64_t pageEnd = now;
            now += presentTicks;
            if (vsync) now = (now / refresh + 1) * refresh;
            gate.Presented(now, now - pageEnd);
        }
        frameStart = next > now ? next : now;
        now = frameStart;
    }
    return run;
}

}  // namespace

TEST(FramePacing, TheGameFliesAtItsOwnRateOnEveryDisplay) {
    struct Case {
        int refreshHz;
        bool vsync;
        int presentsPerSecond;
    };
    const Case cases[] = {
        {60, true, 60}, {144, true, 60}, {240, true, 60}, {75, true, 60},   {50, true, 50},
        {30, true, 30}, {24, true, 24},  {30, false, 60}, {144, false, 60},
    };
    for (const Case& c : cases) {
        const PacedRun run = TenSeconds(c.refreshHz, c.vsync);
        EXPECT_NEAR(run.frames, 600, 1) << c.refreshHz << " Hz, vsync " << c.vsync;
        EXPECT_NEAR(run.presents, 10 * c.presentsPerSecond, 2)
            << c.refreshHz << " Hz, vsync " << c.vsync << ": " << run.presents;
        // A slow display may hold one flip back by up to a refresh, never the game for longer.
        EXPECT_LE(run.longestGap, kTicks / 60 + 1 + (c.vsync ? kTicks / static_cast<uint64_t>(c.refreshHz) : 0))
            << c.refreshHz << " Hz, vsync " << c.vsync;
    }
}

TEST(FramePacing, TheFrameRateIsThePlayersAndADisplayOfUnknownRateCountsAsSixty) {
    EXPECT_NEAR(TenSeconds(144, true, 30).frames, 300, 1);
    EXPECT_NEAR(TenSeconds(60, true, 120).frames, 1200, 1);
    // SDL knows no rate for Xvfb, whose presents wait for a refresh of 60 all the same.
    const PacedRun unknown = TenSeconds(60, true, 144, 0);
    EXPECT_NEAR(unknown.frames, 1440, 1);
    EXPECT_NEAR(unknown.presents, 600, 2);
}

// A renderer slower than the game's frame, as software rendering of a large window can be, costs
// pictures and never game frames, with or without vsync, while the display still gets a picture
// at least every third present's length.
TEST(FramePacing, APresentLongerThanAFrameDropsPicturesNotFrames) {
    struct Case {
        uint64_t presentTicks;
        bool vsync;
    };
    const Case cases[] = {
        {17'000, false}, {17'000, true}, {25'000, true}, {40'000, false}, {40'000, true}, {60'000, false},
    };
    for (const Case& c : cases) {
        const PacedRun run = TenSeconds(60, c.vsync, 60, -1, c.presentTicks);
        EXPECT_NEAR(run.frames, 600, 1) << c.presentTicks << " us a present, vsync " << c.vsync;
        EXPECT_GE(run.presents, static_cast<int>(10 * kTicks / (3 * (c.presentTicks + (c.vsync ? kTicks / 60 : 0)))))
            << c.presentTicks << " us a present, vsync " << c.vsync;
        EXPECT_LT(run.presents, 600) << c.presentTicks << " us a present, vsync " << c.vsync;
    }
}

// A game slow by its own frames (a long console script, a slow machine) is behind its grid with
// every page, and still shows every one of them.
TEST(FramePacing, AGameSlowerThanItsRateStillShowsEveryPage) {
    const PacedRun run = TenSeconds(60, true, 60, -1, 1000, 20'000);
    EXPECT_LT(run.frames, 600);
    EXPECT_EQ(run.presents, run.frames);
}

}  // namespace vyrex
