// The mouse event record: the driver's handler is hooked with every mode set and unhooked on exit.
#include "display/mouse.h"

#include "shell/game.h"

void InstallMouseHandler(Game& g) {
    // A second mode set hooks the handler again over the first; the range follows the mode.
    g.machine.HookMouse([&video = g.video](int16_t x, int16_t y, int16_t buttons) { MouseEventHandler(video, x, y, buttons); },
                        g.video.modeInfo.XResolution, g.video.modeInfo.YResolution);
    g.video.mouseHandlerInstalled = true;
}

void RemoveMouseHandler(Game& g) {
    g.machine.UnhookMouse();
    g.video.mouseHandlerInstalled = false;
}

void MouseEventHandler(VideoState& video, int16_t x, int16_t y, int16_t buttons) {
    // Events reach us on the game's own thread, between frames, so the stores need no guard.
    video.mouseX = x;
    video.mouseY = y;
    video.mouseButtons = buttons;
}
