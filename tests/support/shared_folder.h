// A play folder unpacked from a shared archive: links that lead out or stay in, a FIFO, /dev/zero behind a link.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/test_paths.h"

namespace vyrex {

// What an archive may leave at a name the game opens.
enum class Planted {
    LinkOut,  // a link to ../outside/TARGET
    LinkIn,  // a link to sub/TARGET, inside the play folder
    Fifo,  // a named pipe with nobody at its other end
    ZeroBehindLink,  // a link to /dev/zero
    Folder,  // a folder of that name
    DanglingLink,  // a link to sub/missing, which is not there
    DanglingLinkOut  // a link to ../outside/missing, which is not there
};

// Every kind, with its name for a test's messages.
extern const std::vector<std::pair<Planted, const char*>> kEveryPlanted;

// A scratch folder holding outside/ and play/, with the game's world and an empty sub/ in play/,
// the working folder while it lives. What leads out of play/ leads into outside/, which holds
// the player's own files and copies of the world's. A test that hangs on a FIFO is ended by an
// alarm instead of waiting for ever.
class SharedPlayFolder {
public:
    SharedPlayFolder();
    ~SharedPlayFolder();

    // Puts kind at name in play/ (a name of the top folder), in place of what was there. An empty
    // target makes the links lead to the folders themselves; a link in takes the file it replaces
    // into sub/ under its target's name.
    void Plant(Planted kind, const std::string& name, const std::string& target = "") const;
    // Every file under outside/ with its bytes (a long one's size and hash), every folder with "(folder)".
    std::map<std::string, std::string> Outside() const;
    const ScratchFolder& scratch() const { return scratch_; }

private:
    ScratchFolder scratch_;
};

}  // namespace vyrex
