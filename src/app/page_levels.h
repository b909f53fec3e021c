// Levels of one's own in the web page: one made of an upload or a drop, and the folder each flight starts in.
#pragma once
#include <string>

namespace vyrex {

// The play folder of the page, and the shipped data the page is built with.
inline constexpr const char* kPagePlayFolder = "/play";
inline constexpr const char* kPageShippedData = "/shipped";

// Makes a level in the play folder's levels/ of the folder or .3dl at from (the page unpacks a
// zip into a folder first), as a drop onto the window makes one. The level's name on success;
// otherwise "" and why in errors: the checker's findings, then the reason in one line.
std::string MakePageLevel(const std::string& from, std::string& errors);

// The folder a flight of the level named starts in: the play folder itself for "", or the level's
// folder in levels/ when name is a level's name and the folder holds a level.3dl; "" for any other.
std::string PageLevelFolder(const std::string& name);

}  // namespace vyrex
