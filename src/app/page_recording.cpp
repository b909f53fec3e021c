// A flight recorded in the web page: a new recording in the play folder, with vyrex --record's header.
#include "app/page_recording.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "app/runner/recording_header.h"
#include "app/runner/session_recorder.h"
#include "platform/machine.h"
#include "platform/web/browser/browser_digest.h"
#include "platform/web/browser/web_host.h"
#include "records/game.h"

namespace vyrex {

namespace {

namespace fs = std::filesystem;

constexpr int kNamesTried = 100;

}  // namespace

// Decided: without Web Crypto the header names no level file, rather than a hash it could not take.
std::vector<LevelFileHash> HashLevelFilesInPage() {
    std::vector<LevelFileHash> hashes;
    for (const char* file : kLevelFiles) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            hashes.push_back({file, kUnreadableFile});
            continue;
        }
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const std::optional<std::string> hash = Sha256Hex(bytes.str());
        if (!hash) return {};
        hashes.push_back({file, *hash});
    }
    return hashes;
}

// Decided: named by the time (UTC) it began, a number after it when taken, so no file of the player's is replaced.
std::string NewRecordingName(std::time_t when) {
    const std::string stem = fmt::format("flight-{:%Y%m%d-%H%M%S}", fmt::gmtime(when));
    for (int n = 1; n <= kNamesTried; ++n) {
        std::string name = stem + (n == 1 ? "" : "-" + std::to_string(n)) + ".vxs";
        std::error_code error;
        if (!fs::exists(fs::symlink_status(name, error))) return name;
    }
    return {};
}

std::string RecordFlight(Machine& machine, const Game& g) {
    const std::time_t now = std::time(nullptr);
    const std::string name = NewRecordingName(now);
    if (name.empty()) return {};
    auto file = std::make_unique<std::ofstream>(name, std::ios::binary);
    if (!*file) return {};
    const std::string header = RecordingHeader(kPageProgram, HashLevelFilesInPage(), WebHost::kFramesPerSecond, now);
    machine.LogInput(std::make_unique<SessionRecorder>(
        std::move(file), [&g] { return g.framesBegun; }, header));
    return name;
}

}  // namespace vyrex
