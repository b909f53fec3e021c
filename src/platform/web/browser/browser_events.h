// The page's key, focus and mouse events on the game's canvas, and its touch controls' keys, handed to the web host.
#pragma once

namespace vyrex {

class WebHost;

// From now on the canvas's events and the touch controls' keys reach host; call it once a machine is built on host.
void ListenToTheCanvas(WebHost& host);

}  // namespace vyrex
