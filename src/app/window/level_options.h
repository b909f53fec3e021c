// The window program's options for levels of one's own: --level NAME|PATH and --watch.
#pragma once
#include <string>

namespace CLI {
class App;
}

namespace vyrex {

struct LevelGiven {
    std::string level;
    bool watch = false;
};

void DescribeLevelOptions(CLI::App& app, LevelGiven& given);
// What the level options cannot go with; "" when nothing.
std::string LevelContradiction(const CLI::App& app, const LevelGiven& given);

// The help's words on levels, after the play folder's.
inline constexpr const char* kLevelFooter =
    "--level NAME plays the level in levels/NAME there; --level PATH a level folder (one\n"
    "holding level.3dl) where it is, or a lone .3dl made into a level in levels/. What the\n"
    "level lacks is copied from the shipped data. --watch starts it afresh whenever its\n"
    "level.3dl, nship.3dl or pal256.pal changes and vyrex-check finds no error in it.\n"
    "A level folder, .3dl or .zip dropped onto the window becomes a level in levels/, played\n"
    "once it checks clean; a level already there is never replaced.";

}  // namespace vyrex
