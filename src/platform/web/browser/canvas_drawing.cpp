// The newest picture of the host drawn on the page's canvas at each animation frame of the browser.
#include "platform/web/browser/canvas_drawing.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/web/browser/web_host.h"

namespace vyrex {

namespace {

EM_JS(void, DrawOnCanvas, (const uint8_t* rgba, int width, int height),
      { Module.vyrexPage.draw(rgba, width, height); });

// Decided: frames run at 60 a second whatever the display does; the display gets the newest of them.
EM_BOOL OnAnimationFrame(double, void* userData) {
    WebHost& host = *static_cast<WebHost*>(userData);
    const uint64_t serial = host.pictureSerial();
    if (serial != host.drawnSerial() && !host.picture().empty()) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(host.picture().data());
        DrawOnCanvas(bytes, host.pictureWidth(), host.pictureHeight());
        host.Drawn(serial);
    }
    return EM_TRUE;
}

}  // namespace

void DrawEachAnimationFrame(WebHost& host) { emscripten_request_animation_frame_loop(OnAnimationFrame, &host); }

}  // namespace vyrex
