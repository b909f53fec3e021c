// The files of a watched level looked at a few times a second: a change, once it has settled, asks for a new start.
#pragma once
#include <chrono>
#include <filesystem>
#include <vector>

namespace vyrex {

// Of each start-up file but the picture (kStartUpFiles): whether it is there, its size, its time of change and
// its inode, so a save by renaming a new copy over it counts too.
struct FileStamp {
    bool present = false;
    uintmax_t size = 0;
    int64_t changedNs = 0;
    uintmax_t inode = 0;
    bool operator==(const FileStamp&) const = default;
};

std::vector<FileStamp> StampLevel(const std::filesystem::path& folder);

// Decided: only the files start-up reads count, so the pictures, console saves and recordings the
// game and the window write in the level never start it again; and a change counts once the files
// stood still for one look, so an editor's save in several writes starts the level once.
class LevelWatch {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kLookEvery = std::chrono::milliseconds(250);

    // Watches folder from its files as they are now.
    explicit LevelWatch(const std::filesystem::path& folder, Clock::time_point now = Clock::now());

    // Looks at the files when a look is due: true once, when they changed and have then stood still
    // for a look.
    bool Changed(Clock::time_point now = Clock::now());

private:
    std::filesystem::path folder_;
    std::vector<FileStamp> seen_;
    Clock::time_point lastLook_;
    bool changing_ = false;
};

}  // namespace vyrex
