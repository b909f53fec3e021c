// The newest picture of the host drawn on the page's canvas at each animation frame of the browser.
#pragma once

namespace vyrex {

class WebHost;

// From now on, at every requestAnimationFrame, a picture the canvas has not shown yet is drawn.
void DrawEachAnimationFrame(WebHost& host);

}  // namespace vyrex
