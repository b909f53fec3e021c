// The one exception of the game: a run-time fault that abandons the rest of the frame.
#pragma once
#include <cstring>
#include <stdexcept>
#include <string>

namespace vyrex {

// Thrown where a fault happens (a missing file for a console command, input past the end
// of a data file, a division by zero, a full disk) and caught around RunFrame; before the
// recovery is armed at start-up it ends the program with its message.
struct RuntimeFault : std::runtime_error {
    explicit RuntimeFault(const std::string& message) : std::runtime_error(message) {}
    // A second line for start-up failures: the file or the host's reason. Empty when none.
    RuntimeFault(const std::string& message, const std::string& detail) : std::runtime_error(message), detail(detail) {}
    std::string detail;

    // What failed and why on one line: the message, then the detail after a colon.
    std::string Reason() const { return detail.empty() ? what() : what() + (": " + detail); }
};

// The system's message for an errno value as a fault's detail; empty when the system gave none.
inline std::string SystemMessage(int error) { return error == 0 ? std::string() : std::strerror(error); }

}  // namespace vyrex
