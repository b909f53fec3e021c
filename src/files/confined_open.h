// Opening a player's names beneath the working folder: no link leads out of it, and only regular files open.
#pragma once
#include <sys/types.h>
#include <string>
#include <string_view>

#include "files/descriptor.h"

namespace vyrex {

// Whose name a file goes by: the program's own, trusted as a shell script's names are, or one that
// the player's files gave (the console's, a shared recording's, the game's data files), which is
// resolved beneath the working folder.
enum class Reach { Anywhere, WorkingFolder };

// A name opened, or why it was not: error holds errno when the system refused it and 0 when the
// name itself was refused (a link leading out, a FIFO where a file should be); reason says why
// either way.
struct Opened {
    Descriptor fd;
    int error = 0;
    std::string reason;
    bool ok() const { return fd.valid(); }
};

// False for a name that starts at the root, or whose path, taken part by part from the working
// folder, goes above it at any point ("a/../../b"). The name's links are not looked at here; the
// openers below hold them inside.
bool StaysInWorkingFolder(std::string_view name);

// The regular file name, resolved beneath the working folder with links that stay inside it (the
// working folder itself may be reached through one), opened with open(2)'s flags and mode. A
// FIFO, device, socket or folder at the name is refused at once, without waiting on it.
Opened OpenFileBeneath(const std::string& name, int flags, mode_t mode = 0666);
// The folder name, resolved the same way, as a descriptor to name files relative to.
Opened OpenFolderBeneath(const std::string& name);

// Why a file of this mode (st_mode) is not one to read or replace; "" for a regular file.
std::string NotARegularFile(mode_t mode);

// Test hook: resolve every name part by part, as where the kernel cannot resolve beneath a
// folder (the WebAssembly build), instead of asking the kernel.
void ResolveByWalkingForTesting(bool walk);

}  // namespace vyrex
