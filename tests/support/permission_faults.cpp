// Whether a write that file permissions forbid ends in the game's fault, as any user, root too.
#include "support/permission_faults.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>
#include <stdexcept>

#include "fault/runtime_fault.h"

namespace vyrex {

namespace {

bool Faults(const std::function<void()>& action) {
    try {
        action();
    } catch (const RuntimeFault&) {
        return true;
    }
    return false;
}

}  // namespace

bool FaultsWherePermissionsHold(const std::function<void()>& action) {
    if (::geteuid() != 0) return Faults(action);
    constexpr uid_t kNobody = 65534;
    constexpr int kCouldNotLeaveRoot = 2;
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(kCouldNotLeaveRoot);
        // _exit: the child must not run the test program's exit handlers a second time.
        ::_exit(Faults(action) ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) throw std::runtime_error("waitpid failed");
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCouldNotLeaveRoot)
        throw std::runtime_error("the child could not give up root");
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace vyrex
