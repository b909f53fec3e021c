// A recording played in the web page as vyrex --play plays it: at its pace, in a copy of the play folder in memory.
#pragma once
#include <string>

namespace vyrex {

class WebHost;

// Plays the recording at path, from the play folder, an upload or a link, on the page's canvas
// with the player's bar, until it ends, the player stops it or the page is asked for something
// else. It plays in a copy of the working folder made in memory and thrown away after: nothing
// it writes reaches the play folder. Returns what the page says at its end.
std::string PlayInPage(WebHost& host, const std::string& path);

}  // namespace vyrex
