// The level the window program plays, and what starts the game afresh on the same window: a watched edit, a drop.
#pragma once
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "app/levels/level_watch.h"
#include "app/levels/new_level.h"

namespace vyrex {

class SdlHost;

class LevelSession {
public:
    // In the play folder, which the program has entered; levels made of drops go to its levels/,
    // and what a level lacks comes from shipped when there is one. A session being recorded takes
    // no drop: a recording is of one flight on one level.
    LevelSession(std::optional<std::filesystem::path> shipped, bool watch, bool recording, std::ostream& err);

    // Moves into the level's folder, filled first with the shipped files it lacks; false, the
    // reason told to err, when it cannot be.
    bool Enter(const NewLevel& level);
    // The name the title gives the level played; "" in the play folder itself.
    std::string Name() const { return level_ ? level_->name : std::string(); }

    // At every page flip: takes what was dropped onto the window, looks at a watched level's files,
    // and ends the flight when a new one is due.
    void AtFlip(SdlHost& host);
    // After a flight: whether the game is to start again (the window was not closed and a level is
    // due), having moved into that level.
    bool StartAgain(SdlHost& host);

private:
    void Dropped(SdlHost& host, const std::filesystem::path& path);
    void Recheck(SdlHost& host);
    void Refuse(SdlHost& host, const std::string& what, const std::string& why);

    std::filesystem::path playFolder_;
    std::optional<std::filesystem::path> shipped_;
    bool watch_ = false;
    bool recording_ = false;
    std::ostream& err_;
    std::optional<NewLevel> level_;
    std::optional<LevelWatch> watching_;
    std::optional<NewLevel> due_;
};

}  // namespace vyrex
