// Where the tests find their fixtures, the game's data and the programs they run, and the scratch folders they work in.
#pragma once
#include <filesystem>
#include <string>

namespace vyrex {

std::string FixturePath(const std::string& name);
std::string DataPath(const std::string& name);

// Whether a program of that name is on the PATH, for the tests that run one and skip without it.
bool ProgramInstalled(const std::string& name);

// A fresh empty folder under the system's temporary folder, made the working directory
// while it lives and removed with everything in it afterwards.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    void Write(const std::string& name, const std::string& bytes) const;
    std::string Read(const std::string& name) const;

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

}  // namespace vyrex
