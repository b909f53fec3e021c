// The page's frames on displays of every rate: one a refresh at 60 Hz, whole refreshes on faster ones, 60 a second.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/web/refresh_pacer.h"

namespace vyrex {

namespace {

// How many frames the game ran at each refresh of a display, as the web host asks the pacer:
// once at each refresh it waits for, then again after every frame run there.
std::vector<int> FramesAtEachRefresh(const std::vector<double>& refreshes) {
    RefreshPacer pacer(60);
    std::vector<int> counts(refreshes.size(), 0);
    for (size_t i = 0; i < refreshes.size(); ++i) {
        if (i == 0) {
            pacer.Start(refreshes[0]);
            counts[0] = 1;
        }
        while (pacer.NextFrameAt(refreshes[i]) && counts[i] < 100) ++counts[i];
    }
    return counts;
}

// A display of that rate for seconds, each refresh off its time by up to jitter milliseconds.
std::vector<double> Display(double hertz, double seconds, double jitter = 0) {
    std::vector<double> refreshes;
    uint32_t noise = 12345;
    for (int i = 0; i < static_cast<int>(hertz * seconds); ++i) {
        noise = noise * 1103515245u + 12345u;
        const double offset = jitter * (static_cast<double>(noise >> 16 & 0x7FFF) / 0x7FFF * 2 - 1);
        refreshes.push_back(1000.0 + i * 1000.0 / hertz + offset);
    }
    return refreshes;
}

int Total(const std::vector<int>& counts) {
    int total = 0;
    for (const int c : counts) total += c;
    return total;
}

// How many refreshes each frame stayed on show, a frame run at a refresh showing until the next
// refresh that runs one; a frame run beside another at the same refresh is never shown (0).
std::vector<int> RefreshesShown(const std::vector<int>& counts) {
    std::vector<int> shown;
    for (size_t i = 0; i < counts.size(); ++i) {
        if (counts[i] == 0) {
            if (!shown.empty()) ++shown.back();
            continue;
        }
        for (int extra = 1; extra < counts[i]; ++extra) shown.push_back(0);
        shown.push_back(1);
    }
    if (!shown.empty()) shown.pop_back();  // the last frame's time is cut off by the end
    return shown;
}

}  // namespace

TEST(RefreshPacer, EachFrameIsShownForAWholeNumberOfRefreshesAndTheGameKeepsSixtyASecond) {
    struct Case {
        double hertz, jitter;
        std::vector<int> durations;  // the refreshes a frame may be shown for
    };
    const Case cases[] = {
        {60, 0, {1}},  {60, 4, {1}},  // on time, or a few milliseconds off
        {120, 0, {2}}, {120, 2, {2}}, {144, 0, {2, 3}}, {240, 0.5, {4}}, {75, 0, {1, 2}},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.hertz) + " Hz, jitter " + std::to_string(c.jitter);
        const std::vector<int> counts = FramesAtEachRefresh(Display(c.hertz, 10, c.jitter));
        EXPECT_NEAR(Total(counts), 600, 1) << what;
        for (const int shown : RefreshesShown(counts)) {
            EXPECT_NE(std::find(c.durations.begin(), c.durations.end(), shown), c.durations.end())
                << what << ": a frame shown for " << shown << " refreshes";
        }
    }
}

TEST(RefreshPacer, ADisplaySlowerThanTheGameRunsTwoFramesAtARefreshNowAndThenToKeepSixtyASecond) {
    const std::vector<int> counts = FramesAtEachRefresh(Display(50, 10));
    EXPECT_NEAR(Total(counts), 600, 1);
    EXPECT_EQ(*std::max_element(counts.begin(), counts.end()), 2);
    EXPECT_EQ(*std::min_element(counts.begin(), counts.end()), 1);
}

TEST(RefreshPacer, AMissedRefreshIsCaughtUpButALongAbsenceStartsTheGridAfresh) {
    std::vector<double> refreshes = Display(60, 2);
    // One refresh lost (a slow frame): the next one runs the frame it missed as well.
    refreshes.erase(refreshes.begin() + 30);
    std::vector<int> counts = FramesAtEachRefresh(refreshes);
    EXPECT_EQ(counts[30], 2);
    EXPECT_EQ(Total(counts), 120);

    // Five seconds in the background: one frame on return, then one a refresh again, no burst.
    std::vector<double> away = Display(60, 1);
    for (const double t : Display(60, 1)) away.push_back(t + 6000);
    counts = FramesAtEachRefresh(away);
    for (size_t i = 0; i < counts.size(); ++i) EXPECT_EQ(counts[i], 1) << i;
}

// How many frames the game ran at each tick of a hidden tab, asked as the web host asks.
std::vector<int> FramesAtEachTick(RefreshPacer& pacer, const std::vector<double>& ticks) {
    std::vector<int> counts;
    for (const double t : ticks) {
        counts.push_back(0);
        while (pacer.NextFrameBy(t) && counts.back() < 1000) ++counts.back();
    }
    return counts;
}

std::vector<double> Ticks(double fromMs, double everyMs, double seconds) {
    std::vector<double> ticks;
    for (double t = fromMs; t < fromMs + seconds * 1000; t += everyMs) ticks.push_back(t);
    return ticks;
}

TEST(RefreshPacer, AHiddenTabRunsEveryFrameDueAtItsTicksSixtyASecondHoweverSeldomTheyCome) {
    // The page's tick of a second, and one that comes late every time.
    for (const double everyMs : {1000.0 / 60, 100.0, 250.0, 1000.0, 1300.0}) {
        RefreshPacer pacer(60);
        pacer.Start(0);
        const std::vector<int> counts = FramesAtEachTick(pacer, Ticks(everyMs, everyMs, 10));
        // The frame of the grid's start ran at it; the ticks run the rest due by the last one.
        EXPECT_NEAR(1 + Total(counts), 60.0 * (Ticks(everyMs, everyMs, 10).back() / 1000) + 1, 1) << everyMs;
        EXPECT_LE(*std::max_element(counts.begin(), counts.end()), std::ceil(everyMs * 60 / 1000) + 1) << everyMs;
    }
}

TEST(RefreshPacer, EachFrameOfATickHasItsOwnTimeOnTheGrid) {
    RefreshPacer pacer(60);
    pacer.Start(0);
    std::vector<double> times;
    while (pacer.NextFrameBy(1005)) times.push_back(pacer.dueMs());
    ASSERT_EQ(times.size(), 60u);
    for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], (i + 1) * 1000.0 / 60, 1e-9) << i;
}

TEST(RefreshPacer, ATabFrozenForSecondsStartsTheGridAfreshAndTheDisplayIsStillMeasured) {
    RefreshPacer pacer(60);
    pacer.Start(0);
    for (int i = 1; i <= 120; ++i) pacer.NextFrameAt(i * 1000.0 / 144);
    const double interval = pacer.refreshIntervalMs();
    // Hidden for a second, a tick every 100 ms: sixty frames; then frozen for ten seconds: one.
    std::vector<int> counts = FramesAtEachTick(pacer, Ticks(933.3, 100, 1));
    EXPECT_NEAR(Total(counts), 60, 1);
    counts = FramesAtEachTick(pacer, {12000});
    EXPECT_EQ(counts[0], 1);
    EXPECT_DOUBLE_EQ(pacer.refreshIntervalMs(), interval);
    // Seen again, the next refresh runs the next frame of the grid, one, no burst.
    int atRefresh = 0;
    while (pacer.NextFrameAt(12000 + 1000.0 / 60) && atRefresh < 10) ++atRefresh;
    EXPECT_EQ(atRefresh, 1);
}

TEST(RefreshPacer, MeasuresTheDisplaysRefreshInterval) {
    RefreshPacer pacer(60);
    EXPECT_DOUBLE_EQ(pacer.refreshIntervalMs(), 1000.0 / 60);
    pacer.Start(0);
    for (int i = 1; i <= 200; ++i) pacer.NextFrameAt(i * 1000.0 / 144);
    EXPECT_NEAR(pacer.refreshIntervalMs(), 1000.0 / 144, 0.01);
}

}  // namespace vyrex
