// Where the tests find their fixtures, the game's data and the programs they run, and the scratch folders they work in.
#include "support/test_paths.h"

#include <unistd.h>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

namespace vyrex {

// Builds paths below the fixture and data roots set at compile time, searches PATH for programs,
// and gives a test a scratch folder of its own. ScratchFolder changes the working directory of the
// whole process, so nested ones must end in reverse order for each to restore the right folder.
std::string FixturePath(const std::string& name) { return std::string(VYREX_FIXTURES) + "/" + name; }
std::string DataPath(const std::string& name) { return std::string(VYREX_DATA) + "/" + name; }

bool ProgramInstalled(const std::string& name) {
    const char* path = std::getenv("PATH");
    // An unset PATH counts as empty, so the loop is skipped and the answer is false.
    std::string_view rest = path ? path : "";
    while (!rest.empty()) {
        const size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        // Empty entries are passed over: "/usr/bin::/bin" tries /usr/bin, then /bin.
        if (!folder.empty() && ::access((std::string(folder) + "/" + name).c_str(), X_OK) == 0) return true;
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return false;
}

ScratchFolder::ScratchFolder() {
    static std::atomic<int> counter{0};
    // The process id separates test programs running at once, the counter the folders within one.
    path_ = std::filesystem::temp_directory_path() /
            ("vyrex-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // Step out before removing; the error code keeps the destructor from throwing.
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void ScratchFolder::Write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(path_ / name, std::ios::binary);
    out << bytes;
}

std::string ScratchFolder::Read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

}  // namespace vyrex
