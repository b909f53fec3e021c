// The host's pictures on the page's canvas, and the browser's refreshes they are drawn at.
#include "platform/web/browser/canvas_drawing.h"

#include <emscripten.h>

namespace vyrex {

namespace {

EM_JS(void, ShowOnCanvas, (const uint8_t* rgba, int width, int height),
      { Module.vyrexScreen.show(rgba, width, height); });

EM_ASYNC_JS(double, AwaitAnimationFrame, (),
            { return await new Promise(function(resume) { requestAnimationFrame(resume); }); });

}  // namespace

void DrawOnCanvas(const std::vector<uint32_t>& rgba, int width, int height) {
    if (!rgba.empty()) ShowOnCanvas(reinterpret_cast<const uint8_t*>(rgba.data()), width, height);
}

double AwaitRefresh() { return AwaitAnimationFrame(); }

}  // namespace vyrex
