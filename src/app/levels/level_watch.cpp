// The files of a watched level looked at a few times a second: a change, once it has settled, asks for a new start.
#include "app/levels/level_watch.h"

#include <sys/stat.h>

#include <string_view>

#include "app/check/level_files.h"

namespace vyrex {

std::vector<FileStamp> StampLevel(const std::filesystem::path& folder) {
    std::vector<FileStamp> stamps;
    for (const char* name : kStartUpFiles) {
        // Decided: console.bmp is not watched: start-up makes an empty one where there is none and never
        // shows it, so watching it would start a level again at once for nothing to see.
        if (std::string_view(name) == "console.bmp") continue;
        struct stat info;
        FileStamp stamp;
        // A link to the file is the file, as start-up opens it.
        if (::stat((folder / name).c_str(), &info) == 0) {
            stamp.present = true;
            stamp.size = static_cast<uintmax_t>(info.st_size);
            stamp.changedNs = static_cast<int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
            stamp.inode = info.st_ino;
        }
        stamps.push_back(stamp);
    }
    return stamps;
}

LevelWatch::LevelWatch(const std::filesystem::path& folder, Clock::time_point now)
    : folder_(folder), seen_(StampLevel(folder)), lastLook_(now) {}

bool LevelWatch::Changed(Clock::time_point now) {
    if (now - lastLook_ < kLookEvery) return false;
    lastLook_ = now;
    std::vector<FileStamp> stamps = StampLevel(folder_);
    if (stamps != seen_) {
        seen_ = std::move(stamps);
        changing_ = true;
        return false;
    }
    const bool settled = changing_;
    changing_ = false;
    return settled;
}

}  // namespace vyrex
