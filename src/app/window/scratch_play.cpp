// vyrex --play in a scratch copy of the play folder: what a recording writes is gathered into played/NAME/.
#include "app/window/scratch_play.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "app/play_folder.h"
#include "fault/message_text.h"
#include "fault/runtime_fault.h"
#include "files/staged_file.h"

namespace vyrex {

namespace fs = std::filesystem;

namespace {

constexpr size_t kLongestName = 64;
constexpr size_t kNamesTold = 8;

// Decided: the folders of earlier recordings and of the window's pictures, which the game never reads.
bool LeftOut(const fs::path& name) { return name == kPlayedFolder || name == kPictureFolder; }

// A link is copied only when its own words lead to a place inside the folder (from where it
// lies): an absolute one would lead the recording back to the player's files.
bool LeadsInside(const fs::path& link, const fs::path& where) {
    std::error_code ec;
    const fs::path target = fs::read_symlink(link, ec);
    if (ec || target.is_absolute()) return false;
    const fs::path reached = (where / target).lexically_normal();
    return reached.empty() || *reached.begin() != "..";
}

// Folders, files and links as they are, never what a link leads to; nothing else. where is the
// folder's place inside the one copied.
void CopyTree(const fs::path& from, const fs::path& to, const fs::path& where) {
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const fs::path name = entry.path().filename();
        const fs::path copy = to / name;
        switch (entry.symlink_status().type()) {
            case fs::file_type::directory:
                fs::create_directory(copy);
                if (!(where.empty() && LeftOut(name))) CopyTree(entry.path(), copy, where / name);
                break;
            case fs::file_type::regular: fs::copy_file(entry.path(), copy); break;
            case fs::file_type::symlink:
                if (LeadsInside(entry.path(), where)) fs::copy_symlink(entry.path(), copy);
                break;
            default: break;  // a FIFO would hang the copy; a device or socket is nothing of the game's
        }
    }
}

// What a file of the copy was when copied: a file replaced whole is another inode, one written
// in place has another time or size.
ScratchPlay::Stamp StampOf(const fs::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return {};
    return {static_cast<uint64_t>(info.st_ino), static_cast<int64_t>(info.st_size),
            static_cast<int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

// Every regular file of the copy made or changed since it was copied, sorted. A new empty file is
// none: the game makes one where a load or the start-up opens a missing name.
std::vector<fs::path> WrittenFiles(const fs::path& scratch, const std::map<fs::path, ScratchPlay::Stamp>& copied) {
    std::vector<fs::path> written;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(scratch)) {
        if (entry.symlink_status().type() != fs::file_type::regular) continue;
        const fs::path name = entry.path().lexically_relative(scratch);
        const ScratchPlay::Stamp now = StampOf(entry.path());
        const auto was = copied.find(name);
        if (was == copied.end() ? now.size > 0 : was->second != now) written.push_back(name);
    }
    std::sort(written.begin(), written.end());
    return written;
}

// played/NAME, or the first of NAME-2, NAME-3, ... not taken by anything, made here and now.
fs::path NewPlayedFolder(const std::string& name) {
    std::error_code ec;
    const fs::file_type played = fs::symlink_status(kPlayedFolder, ec).type();
    if (played == fs::file_type::not_found) fs::create_directory(kPlayedFolder);
    else if (played != fs::file_type::directory)
        throw std::runtime_error(std::string(kPlayedFolder) + " is there but is not a folder");
    for (int n = 1;; ++n) {
        const fs::path folder = fs::path(kPlayedFolder) / (n == 1 ? name : name + "-" + std::to_string(n));
        if (::mkdir(folder.c_str(), 0777) == 0) return folder;
        if (errno != EEXIST) throw std::runtime_error("cannot make " + folder.string() + ": " + std::strerror(errno));
    }
}

// Written apart and put in place whole, so a killed gathering leaves no part of a file.
void CopyWhole(const fs::path& from, const fs::path& to) {
    std::ifstream in(from, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + from.string());
    try {
        StagedFile copy(to.string(), Placing::NeverOverwrite);
        std::array<char, 1 << 16> piece;
        while (in.read(piece.data(), piece.size()) || in.gcount() > 0)
            copy.Append({piece.data(), static_cast<size_t>(in.gcount())});
        if (in.bad()) throw std::runtime_error("cannot read " + from.string());
        copy.Place();
    } catch (const RuntimeFault& fault) {
        throw std::runtime_error(fault.what() + (fault.detail.empty() ? "" : ": " + fault.detail));
    }
}

std::string NamesTold(const std::vector<fs::path>& names) {
    std::string told;
    for (size_t i = 0; i < names.size() && i < kNamesTold; ++i)
        told += (i ? ", " : "") + EscapedText(names[i].string());
    if (names.size() > kNamesTold) told += ", and " + std::to_string(names.size() - kNamesTold) + " more";
    return told;
}

}  // namespace

std::string PlayedName(const std::string& recordingPath) {
    if (recordingPath == "-") return "stdin";
    std::string name = fs::path(recordingPath).filename().string();
    if (const size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
    for (char& c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '_';
    }
    name.erase(0, name.find_first_not_of('.'));
    name.resize(CharacterCut(name, kLongestName));
    return name.empty() ? "recording" : name;
}

ScratchPlay::ScratchPlay(std::string name) : play_(fs::current_path()), name_(std::move(name)) {
    std::string pattern = (fs::temp_directory_path() / "vyrex-play-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a folder to play the recording in: " + std::string(std::strerror(errno)));
    scratch_ = pattern;
    try {
        CopyTree(play_, scratch_, {});
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(scratch_)) {
            if (entry.symlink_status().type() == fs::file_type::regular)
                copied_[entry.path().lexically_relative(scratch_)] = StampOf(entry.path());
        }
        fs::current_path(scratch_);
    } catch (const fs::filesystem_error& e) {
        std::error_code ec;
        fs::remove_all(scratch_, ec);
        throw std::runtime_error("cannot copy the play folder to play the recording in: " + e.code().message() +
                                 (e.path1().empty() ? "" : " (" + EscapedText(e.path1().string()) + ")"));
    }
}

ScratchPlay::~ScratchPlay() {
    std::error_code ec;
    fs::current_path(play_, ec);
    if (!keep_) fs::remove_all(scratch_, ec);
}

bool ScratchPlay::Gather(std::ostream& err) {
    std::error_code ec;
    fs::current_path(play_, ec);
    fs::path folder;
    try {
        const std::vector<fs::path> written = WrittenFiles(scratch_, copied_);
        if (written.empty()) return true;
        folder = NewPlayedFolder(name_);
        for (const fs::path& name : written) {
            fs::create_directories((folder / name).parent_path());
            CopyWhole(scratch_ / name, folder / name);
        }
        err << "vyrex: what the recording wrote is in " << EscapedText((play_ / folder).string()) << ": "
            << NamesTold(written) << "\n";
        return true;
    } catch (const std::exception& e) {
        keep_ = true;
        err << "vyrex: cannot gather what the recording wrote"
            << (folder.empty() ? "" : " into " + EscapedText((play_ / folder).string())) << ": "
            << EscapedText(e.what()) << "; it is left in " << EscapedText(scratch_.string()) << "\n";
        return false;
    }
}

}  // namespace vyrex
