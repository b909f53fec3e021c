// Helpers shared by the tests: a fresh game on the machine and the memory host, fixture paths, scratch folders.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/machine.h"
#include "platform/memory/memory_host.h"
#include "records/game.h"

namespace vyrex {

// A game, the machine it runs on and the memory host under that, all fresh.
struct TestGame {
    TestGame() : game(std::make_unique<Game>(machine)) {}
    MemoryHost platform;
    Machine machine{platform};
    std::unique_ptr<Game> game;
    Game& g() { return *game; }
};

std::string FixturePath(const std::string& name);
std::string DataPath(const std::string& name);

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

// Whether action ends in a RuntimeFault where file permissions stop a write. Root writes through
// any permission, so under root action runs in a child process that has become the nobody user
// (the parent sees none of the child's changes to memory, only to files); under any other user
// it runs here.
bool FaultsWherePermissionsHold(const std::function<void()>& action);

}  // namespace vyrex
