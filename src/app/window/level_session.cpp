// The level the window program plays, and what starts the game afresh on the same window: a watched edit, a drop.
#include "app/window/level_session.h"

#include <stdexcept>
#include <system_error>

#include "app/check/level_check.h"
#include "app/levels/level_names.h"
#include "app/levels/level_unpack.h"
#include "app/play_folder.h"
#include "fault/message_text.h"
#include "platform/sdl/sdl_host.h"

namespace vyrex {

namespace fs = std::filesystem;

namespace {

// The most bytes of a reason the title shows.
constexpr size_t kNoticeBytes = 120;

std::string Short(std::string text) {
    // Without the cast, the bytes of a UTF-8 letter are negative where char is signed and would be
    // blanked as control characters.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    if (text.size() <= kNoticeBytes) return text;
    return text.substr(0, CharacterCut(text, kNoticeBytes)) + "...";
}

// A folder already in levels/ is played where it is, not copied beside itself.
std::optional<NewLevel> AlreadyThere(const fs::path& path, const fs::path& levels) {
    std::error_code ec;
    if (!fs::is_directory(path, ec) || !fs::is_regular_file(path / "level.3dl", ec)) return std::nullopt;
    // Links are resolved before the parent is compared: a link elsewhere that leads to a folder in
    // levels/ counts as there, and one in levels/ that leads out does not.
    const fs::path folder = fs::weakly_canonical(path, ec);
    if (ec || !fs::equivalent(folder.parent_path(), levels, ec)) return std::nullopt;
    return NewLevel{folder, folder.filename().string()};
}

}  // namespace

// The play folder is kept from here on because Enter moves the working folder into a level, and
// later drops must still find levels/.
LevelSession::LevelSession(std::optional<fs::path> shipped, bool watch, bool recording, std::ostream& err)
    : playFolder_(fs::current_path()), shipped_(std::move(shipped)), watch_(watch), recording_(recording), err_(err) {}

bool LevelSession::Enter(const NewLevel& level) {
    std::error_code ec;
    try {
        if (shipped_) FillPlayFolder(*shipped_, level.folder);
    } catch (const std::runtime_error& e) {
        err_ << "vyrex: " << EscapedText(e.what()) << "\n";
        return false;
    }
    fs::current_path(level.folder, ec);
    if (ec) {
        err_ << "vyrex: cannot enter " << EscapedText(level.folder.string()) << ": " << ec.message() << "\n";
        return false;
    }
    RemoveKilledWritersFiles();
    // Set only once the folder is entered, so a failed Enter leaves the session's level and watch
    // as they were.
    level_ = level;
    if (watch_) watching_.emplace(level.folder);
    return true;
}

void LevelSession::AtFlip(SdlHost& host) {
    // Drops come before the watch: the first one accepted sets due_, which refuses the others of
    // the same flip and skips the recheck below.
    for (const std::string& path : host.TakeDroppedPaths()) Dropped(host, path);
    if (watching_ && !due_ && watching_->Changed()) Recheck(host);
}

// The whole reason goes to err_, while the title gets it cut short.
void LevelSession::Refuse(SdlHost& host, const std::string& what, const std::string& why) {
    err_ << "vyrex: " << EscapedText(what) << ": " << EscapedText(why) << "\n";
    host.ShowNotice(Short(what + ": " + why));
}

void LevelSession::Dropped(SdlHost& host, const fs::path& path) {
    const std::string what = "the dropped " + path.filename().string() + " is not played";
    if (recording_) return Refuse(host, what, "the flight is being recorded");
    if (due_) return Refuse(host, what, "another level is about to start");
    const fs::path levels = playFolder_ / kLevelsFolder;
    if (std::optional<NewLevel> there = AlreadyThere(path, levels)) {
        due_ = std::move(there);
    } else {
        try {
            // A throw leaves due_ empty, so the flight goes on and a later drop can still be
            // taken.
            due_ = MakeNewLevel(path, levels, shipped_, err_, UnpackDroppedZip);
        } catch (const std::runtime_error& e) {
            return Refuse(host, what, e.what());
        }
        err_ << "vyrex: the dropped " << EscapedText(path.filename().string()) << " is the level "
             << EscapedText(due_->folder.string()) << "\n";
    }
    // Ending the flight is what leads to StartAgain, which picks up due_, so due_ is set first.
    host.EndFlight();
}

// Reached only with a watch, which Enter makes just after setting level_, so level_ holds a value
// here.
void LevelSession::Recheck(SdlHost& host) {
    const std::string what = "level " + level_->name + " changed but is not started again";
    std::error_code ec;
    try {
        // A folder whose own level.3dl is gone is not filled from the shipped data but goes to the
        // check as it stands.
        if (shipped_ && fs::is_regular_file(level_->folder / "level.3dl", ec)) FillPlayFolder(*shipped_, level_->folder);
    } catch (const std::runtime_error& e) {
        return Refuse(host, what, e.what());
    }
    const LevelCheck check = CheckLevelFolder(level_->folder, level_->name, err_, Lacking::StopsStartUp, false);
    // Decided: a level start-up would refuse leaves the last good flight on show until the next change.
    if (check.errors > 0) return Refuse(host, what, check.firstError);
    due_ = level_;
    host.EndFlight();
}

bool LevelSession::StartAgain(SdlHost& host) {
    if (!due_ || host.Closed()) return false;
    // due_ is emptied before Enter is tried, so a level that cannot be entered does not stay due;
    // next is a copy that outlives it.
    const NewLevel next = *std::exchange(due_, std::nullopt);
    if (!Enter(next)) return false;
    host.NameLevel(next.name);
    host.ShowNotice("");
    host.NextFlight();
    return true;
}

}  // namespace vyrex
