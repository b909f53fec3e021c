// What the window program tells on standard error, shown in a message box when no terminal shows it.
#pragma once
#include <memory>
#include <ostream>

namespace vyrex {

// Started from a desktop's menu, the program's standard error goes to a log nobody reads, and a
// start that fails looks like a game that never came. While this lives, what is written to the
// stream is kept as well, when standard error is no terminal.
class UnseenMessages {
public:
    explicit UnseenMessages(std::ostream& stream);
    ~UnseenMessages();
    UnseenMessages(const UnseenMessages&) = delete;
    UnseenMessages& operator=(const UnseenMessages&) = delete;

    // The program ends with status: what it told, if anything, is shown in a message box, as an
    // error when status says it could not start or go on, else as a warning. Never under SDL's
    // offscreen or dummy drivers, which show nothing else either. Returns status.
    int Ending(int status);

private:
    class Keeper;
    std::ostream& stream_;
    std::unique_ptr<Keeper> keeper_;
};

}  // namespace vyrex
