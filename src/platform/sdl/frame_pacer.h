// Paces the game's page flips to its own fixed rate and picks the pages that go to the display.
#pragma once
#include <cstdint>

#include "platform/frame_schedule.h"
#include "platform/sdl/present_gate.h"

namespace vyrex {

class FramePacer {
public:
    // refreshHz <= 0 means unknown.
    FramePacer(int fps, int refreshHz, bool vsync);
    // At a flip: whether this page is to be presented.
    bool PresentThisPage();
    // After the page was presented or not: waits until the game may go on to its next frame.
    void WaitForNextFrame(bool presented);

private:
    FrameSchedule schedule_;
    PresentGate gate_;
    uint64_t frameStart_ = 0;
    uint64_t next_ = 0;
};

}  // namespace vyrex
