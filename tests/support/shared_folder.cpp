// A play folder unpacked from a shared archive: links that lead out or stay in, a FIFO, /dev/zero behind a link.
#include "support/shared_folder.h"

#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "support/recording_machine.h"

namespace vyrex {

namespace fs = std::filesystem;

namespace {

// Long enough for any test of the folder under the sanitizers (a few seconds), short of the unit
// tests' time limit in tests/CMakeLists.txt (60 s), so a FIFO that holds a test ends it first.
constexpr unsigned kAlarmSeconds = 45;

// A file's bytes, or for a long one its size and a hash of them, so a failure stays readable.
std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    const std::string bytes = contents.str();
    if (bytes.size() <= 64) return bytes;
    return std::to_string(bytes.size()) + " bytes, hash " + std::to_string(std::hash<std::string>{}(bytes));
}

}  // namespace

const std::vector<std::pair<Planted, const char*>> kEveryPlanted = {
    {Planted::LinkOut, "a link out"},
    {Planted::LinkIn, "a link in"},
    {Planted::Fifo, "a FIFO"},
    {Planted::ZeroBehindLink, "/dev/zero behind a link"},
    {Planted::Folder, "a folder"},
    {Planted::DanglingLink, "a dangling link"},
    {Planted::DanglingLinkOut, "a dangling link out"},
};

SharedPlayFolder::SharedPlayFolder() {
    ::alarm(kAlarmSeconds);
    fs::create_directories("outside");
    fs::create_directories("play/sub");
    scratch_.Write("outside/secret.txt", "the player's own\n");
    fs::current_path("outside");
    CopyStartupWorld();
    fs::current_path("../play");
    CopyStartupWorld();
}

SharedPlayFolder::~SharedPlayFolder() { ::alarm(0); }

void SharedPlayFolder::Plant(Planted kind, const std::string& name, const std::string& target) const {
    const std::string in = target.empty() ? "sub" : "sub/" + target;
    const bool moved = kind == Planted::LinkIn && !target.empty() && fs::is_regular_file(fs::symlink_status(name));
    if (moved) fs::rename(name, in);
    fs::remove_all(name);
    switch (kind) {
        case Planted::LinkOut: fs::create_symlink(target.empty() ? "../outside" : "../outside/" + target, name); break;
        case Planted::LinkIn: fs::create_symlink(in, name); break;
        case Planted::Fifo: ::mkfifo(name.c_str(), 0644); break;
        case Planted::ZeroBehindLink: fs::create_symlink("/dev/zero", name); break;
        case Planted::Folder: fs::create_directory(name); break;
        case Planted::DanglingLink: fs::create_symlink("sub/missing", name); break;
        case Planted::DanglingLinkOut: fs::create_symlink("../outside/missing", name); break;
    }
}

std::map<std::string, std::string> SharedPlayFolder::Outside() const {
    std::map<std::string, std::string> files;
    const fs::path outside = scratch_.path() / "outside";
    for (const auto& entry : fs::recursive_directory_iterator(outside)) {
        const std::string name = fs::relative(entry.path(), outside).string();
        files[name] = entry.is_directory() ? "(folder)" : Bytes(entry.path());
    }
    return files;
}

}  // namespace vyrex
