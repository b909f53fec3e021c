// A new level in levels/ made of what a player dropped or named: a level folder, a .3dl file or a zip.
#include "app/levels/new_level.h"

#include <fcntl.h>

#include <cctype>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "app/check/level_check.h"
#include "app/check/level_files.h"
#include "app/levels/level_names.h"
#include "app/play_folder.h"
#include "fault/runtime_fault.h"

namespace vyrex {

namespace fs = std::filesystem;

namespace {

// How many numbered names are tried before a new level is given up.
constexpr int kNumberedNames = 100;
constexpr const char* kScratchPrefix = ".new-level-";
// A scratch folder older than this was left by a program that was stopped while filling it; another
// window of the same player may be filling a younger one right now.
constexpr auto kStaleScratch = std::chrono::hours(1);

std::string LowerExtension(const fs::path& path) {
    std::string extension = path.extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

// Renames a folder to to unless something is there, in one call where the system has one.
int RenameNoReplace(const fs::path& from, const fs::path& to) {
#ifdef __EMSCRIPTEN__
    // Decided: the page's folder is its own tab's memory, where nothing else runs between the look and the rename.
    std::error_code ec;
    if (fs::exists(fs::symlink_status(to, ec))) {
        errno = EEXIST;
        return -1;
    }
    return std::rename(from.c_str(), to.c_str());
#else
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
#endif
}

// A folder being filled inside levels/, named as no level can be, gone again unless placed.
class ScratchLevel {
public:
    explicit ScratchLevel(const fs::path& levels) {
        std::string name = (levels / (std::string(kScratchPrefix) + "XXXXXX")).string();
        if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make a folder in " + levels.string() + ": " + SystemMessage(errno));
        path_ = name;
    }
    ~ScratchLevel() {
        std::error_code ec;
        if (!placed_) fs::remove_all(path_, ec);
    }
    ScratchLevel(const ScratchLevel&) = delete;
    ScratchLevel& operator=(const ScratchLevel&) = delete;

    const fs::path& path() const { return path_; }
    // Renamed to the first free name of levels, never over a level that is there.
    std::string Place(const fs::path& levels, const std::string& name) {
        for (int number = 1; number <= kNumberedNames; ++number) {
            const std::string tried = NumberedName(name, number);
            const fs::path to = levels / tried;
            if (RenameNoReplace(path_, to) == 0) {
                placed_ = true;
                return tried;
            }
            if (errno != EEXIST && errno != ENOTEMPTY)
                throw std::runtime_error("cannot put the level in place as " + to.string() + ": " + SystemMessage(errno));
        }
        throw std::runtime_error("levels named " + name + " up to " + NumberedName(name, kNumberedNames) + " are all there");
    }

private:
    fs::path path_;
    bool placed_ = false;
};

// Decided: scratch folders a killed program left in levels/ go at the next new level, links never followed.
void SweepStaleScratch(const fs::path& levels) {
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (const auto& entry : fs::directory_iterator(levels, ec)) {
        if (!entry.path().filename().string().starts_with(kScratchPrefix)) continue;
        if (!entry.is_directory(ec) || entry.is_symlink(ec)) continue;
        const auto written = entry.last_write_time(ec);
        if (!ec && now - written > kStaleScratch) fs::remove_all(entry.path(), ec);
    }
}

void CopyLevelFolder(const fs::path& from, const fs::path& to) {
    if (!fs::is_regular_file(from / "level.3dl"))
        throw std::runtime_error("the folder holds no level.3dl, so it is no level");
    for (const std::string& file : LevelOwnFiles(from)) {
        fs::create_directories((to / file).parent_path());
        fs::copy_file(from / file, to / file);
    }
}

// Fills the scratch folder from what was given; the name the level takes from it.
std::string FillFrom(const fs::path& from, const fs::path& scratch, const ZipUnpacker& unpackZip) {
    std::error_code ec;
    if (fs::is_directory(from, ec)) {
        CopyLevelFolder(from, scratch);
        return fs::weakly_canonical(from).filename().string();
    }
    if (!fs::is_regular_file(from, ec)) throw std::runtime_error("it is neither a folder nor a file");
    const std::string extension = LowerExtension(from);
    if (extension == ".3dl") {
        fs::copy_file(from, scratch / "level.3dl");
        return from.stem().string();
    }
    if (extension == ".zip" && unpackZip) {
        const std::string top = unpackZip(from, scratch);
        return top.empty() ? from.stem().string() : top;
    }
    throw std::runtime_error("it is neither a level folder, a .3dl file nor a .zip of a level");
}

}  // namespace

NewLevel MakeNewLevel(const fs::path& from, const fs::path& levels, const std::optional<fs::path>& shipped,
                      std::ostream& out, const ZipUnpacker& unpackZip) {
    try {
        fs::create_directories(levels);
        SweepStaleScratch(levels);
        ScratchLevel scratch(levels);
        const std::string name = LevelNameFrom(FillFrom(from, scratch.path(), unpackZip));
        if (!fs::is_regular_file(scratch.path() / "level.3dl")) throw std::runtime_error("it holds no level.3dl");
        if (shipped) FillPlayFolder(*shipped, scratch.path());
        // Decided: the window program tells what stops a level; vyrex-check tells the warnings too.
        const LevelCheck check = CheckLevelFolder(scratch.path(), name, out, Lacking::StopsStartUp, false);
        if (check.errors > 0) throw std::runtime_error("start-up would stop at its errors: " + check.firstError);
        // Decided: put in place only once start-up would take it, and never over a level that is there.
        const std::string placed = scratch.Place(levels, name);
        return {levels / placed, placed};
    } catch (const fs::filesystem_error& e) {
        throw std::runtime_error(e.code().message() + ": " + e.path1().string());
    }
}

}  // namespace vyrex
