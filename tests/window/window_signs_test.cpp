// What the window shows of itself on an offscreen display: the pointer hidden at rest and on the
// full screen, and the title telling of a recording or an animation being captured.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "app/runner/session_recorder.h"
#include "platform/machine.h"
#include "platform/sdl/idle_pointer.h"
#include "platform/sdl/sdl_host.h"
#include "pushed_events.h"

namespace vyrex {

namespace {

// Drives an SdlHost through a Machine and reads back the cursor state and the window title. The
// pointer's rule is tried first on a bare IdlePointer with invented times, then on a live host in
// real time. On the host, the tests present a frame before they look at the cursor, while the
// title is read right after each Show call.
class WindowSigns : public ::testing::Test {
protected:
    // SDL reads the variable when its video starts, so it has to be set before the first host is
    // made.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
    void Flip(Machine& machine) { machine.Present({page.data(), 800, 600, 800, &colours}); }
    // SDL_QUERY asks for the state without changing it.
    static bool PointerShown() { return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE; }

    std::vector<uint8_t> page = std::vector<uint8_t>(800 * 600, 0);
    ColourTable colours{};
};

}  // namespace

TEST(IdlePointer, HiddenOnTheFullScreenAndInAWindowOnceAtRestTwoSeconds) {
    struct Case {
        bool fullscreen;
        uint64_t movedMs, nowMs;
        bool hidden;
    };
    // The limit itself counts as rest: moved at 1000, the pointer still shows at 2999 and is
    // hidden at 3000. On the full screen it is hidden even at the moment of the motion.
    const Case cases[] = {
        {false, 1000, 1000, false}, {false, 1000, 2999, false}, {false, 1000, 3000, true},
        {true, 1000, 1000, true},   {true, 1000, 9000, true},   {false, 5000, 6000, false},
    };
    for (const Case& c : cases) {
        IdlePointer pointer(0);
        pointer.Moved(c.movedMs);
        EXPECT_EQ(pointer.Hidden(c.fullscreen, c.nowMs), c.hidden)
            << c.fullscreen << " " << c.movedMs << " " << c.nowMs;
    }
}

TEST_F(WindowSigns, ThePointerGoesAtRestComesBackWithAMotionAndIsNeverShownOnTheFullScreen) {
    {
        SdlHost platform;
        Machine machine{platform};
        ASSERT_TRUE(platform.videoUp()) << platform.FailureReason();
        // Taken once the host is up, so the pointer has rested at least this long. The extra 100
        // ms in the loop leave time for a frame after the limit has passed.
        const uint64_t opened = SDL_GetTicks64();
        Flip(machine);
        EXPECT_TRUE(PointerShown());
        while (SDL_GetTicks64() - opened < IdlePointer::kRestMs + 100) Flip(machine);
        EXPECT_FALSE(PointerShown()) << "at rest two seconds";
        // The motion is merely queued here; the pointer is looked at again after the next frame.
        PushMouseMotion(10, 10);
        Flip(machine);
        EXPECT_TRUE(PointerShown()) << "moved";
    }
    WindowSettings fullscreen;
    fullscreen.fullscreen = true;
    SdlHost platform(fullscreen);
    Machine machine{platform};
    PushMouseMotion(20, 20);
    Flip(machine);
    EXPECT_FALSE(PointerShown());
}

TEST_F(WindowSigns, TheTitleSaysWhileASessionIsRecordedAndWhileAnAnimationIsCaptured) {
    SdlHost platform;
    Machine machine{platform};
    EXPECT_EQ(platform.title(), "Vyrex Flight 3d");
    platform.ShowRecording(true);
    EXPECT_EQ(platform.title(), "Vyrex Flight 3d - recording");
    platform.ShowCapturing(true);
    EXPECT_EQ(platform.title(), "Vyrex Flight 3d - recording, capturing a GIF (Shift+F12 ends it)");
    platform.ShowRecording(false);
    // The two notes are independent: ending the recording must leave the capture's note in place.
    EXPECT_EQ(platform.title(), "Vyrex Flight 3d - capturing a GIF (Shift+F12 ends it)");
    platform.ShowCapturing(false);
    EXPECT_EQ(platform.title(), "Vyrex Flight 3d");
}

}  // namespace vyrex
