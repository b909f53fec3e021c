// Helpers shared by the tests: a fresh game on the machine and the memory host, fixture paths, scratch folders.
#include "support/test_support.h"

#include <atomic>
#include <fstream>
#include <grp.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

#include "fault/runtime_fault.h"

namespace vyrex {

// Gives tests their paths and scratch folders, and checks that an action raises RuntimeFault when
// file permissions forbid it. Root passes over such permissions, so under root the check runs in a
// forked child that gives up its rights and reports back through its exit status.
std::string FixturePath(const std::string& name) { return std::string(VYREX_FIXTURES) + "/" + name; }
std::string DataPath(const std::string& name) { return std::string(VYREX_DATA) + "/" + name; }

ScratchFolder::ScratchFolder() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("vyrex-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Clears what an earlier process with the same id may have left behind.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    // Must be read before the switch below, as the destructor returns here.
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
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

namespace {

// Only a RuntimeFault counts; other exceptions pass through to the caller.
bool Faults(const std::function<void()>& action) {
    try {
        action();
    } catch (const RuntimeFault&) {
        return true;
    }
    return false;
}

}  // namespace

// When root runs the tests, the action happens in a child process, so changes it makes in memory
// are not seen by the caller; only the yes or no comes back.
bool FaultsWherePermissionsHold(const std::function<void()>& action) {
    if (::geteuid() != 0) return Faults(action);
    constexpr uid_t kNobody = 65534;
    constexpr int kCouldNotLeaveRoot = 2;
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        // The order matters: setuid comes last because, once root is gone, the groups can no
        // longer be changed.
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(kCouldNotLeaveRoot);
        // _exit: the child must not run the test program's exit handlers a second time.
        ::_exit(Faults(action) ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) throw std::runtime_error("waitpid failed");
    // Status 2 means the check never ran, so it throws rather than passing for "no fault", which
    // is 1.
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCouldNotLeaveRoot)
        throw std::runtime_error("the child could not give up root");
    // Status 0 means the action faulted; a child killed by a signal gives false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace vyrex
