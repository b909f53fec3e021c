// The mouse event record: the driver's handler is hooked with every mode set and unhooked on exit.
#include "display/mouse.h"

#include "display/video_state.h"
#include "platform/machine.h"

namespace vyrex {

void InstallMouseHandler(VideoState& video, Machine& machine) {
    // A second mode set hooks the handler again over the first; the range follows the mode.
    machine.HookMouse([&video](int16_t x, int16_t y, int16_t buttons) { MouseEventHandler(video, x, y, buttons); },
                      video.modeInfo.XResolution, video.modeInfo.YResolution);
    video.mouseHandlerInstalled = true;
}

void RemoveMouseHandler(VideoState& video, Machine& machine) {
    machine.UnhookMouse();
    video.mouseHandlerInstalled = false;
}

void MouseEventHandler(VideoState& video, int16_t x, int16_t y, int16_t buttons) {
    // Events reach us on the game's own thread, between frames, so the stores need no guard.
    video.mouseX = x;
    video.mouseY = y;
    video.mouseButtons = buttons;
}

}  // namespace vyrex
