// Leaving the graphics mode: the mouse handler goes, the screen returns to text.
#include "display/modes.h"
#include "display/mouse.h"
#include "platform/machine.h"

void LeaveGraphicsMode(VideoState& video, Machine& machine) {
    RemoveMouseHandler(video, machine);
    machine.LeaveGraphics();
}
