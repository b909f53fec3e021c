// A logout's hang-up ends the game as the window's closing does, so a recording keeps the flight to that moment.
#include "app/window/hang_up.h"

#include <csignal>

namespace vyrex {

namespace {

// SDL answers only SIGINT and SIGTERM with a quit event; a hang-up is passed on as the latter.
void PassOnAsTerminate(int) { std::raise(SIGTERM); }

}  // namespace

void EndOnHangUp() {
    struct sigaction hangUp {};
    struct sigaction terminate {};
    // Mended: a hang-up killed the game on the spot; it now ends the flight as a closed window does.
    if (sigaction(SIGHUP, nullptr, &hangUp) != 0 || hangUp.sa_handler == SIG_IGN) return;
    if (sigaction(SIGTERM, nullptr, &terminate) != 0) return;
    // Without SDL's own answer to SIGTERM there is no quit event to pass a hang-up on to.
    if ((terminate.sa_flags & SA_SIGINFO) == 0 && (terminate.sa_handler == SIG_DFL || terminate.sa_handler == SIG_IGN))
        return;
    struct sigaction passOn {};
    passOn.sa_handler = PassOnAsTerminate;
    sigemptyset(&passOn.sa_mask);
    passOn.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &passOn, nullptr);
}

}  // namespace vyrex
