// The comment lines a recording begins with: what flew it, when, on which level's files, with which options.
#include "app/runner/recording_header.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <istream>
#include <string>

namespace vyrex {

namespace {

constexpr const char* kHashLine = "# level file ";
constexpr const char* kHashWord = " sha256 ";

}  // namespace

std::string RecordingHeader(std::string_view program, const std::vector<LevelFileHash>& level, int fps,
                            std::time_t when) {
    std::string header = fmt::format("# program {} {}\n", program, VYREX_VERSION);
    header += fmt::format("# recorded {:%Y-%m-%dT%H:%M:%SZ}\n", fmt::gmtime(when));
    header += "# level section alpha\n";
    // Decided: a hash per file, so a player can check each with sha256sum.
    for (const LevelFileHash& hash : level) header += kHashLine + hash.file + kHashWord + hash.sha256 + "\n";
    header += fmt::format("# options --fps {}\n", fps);
    return header;
}

std::vector<LevelFileHash> RecordedLevel(std::istream& script) {
    std::vector<LevelFileHash> recorded;
    std::string line;
    while (script.peek() == '#' && std::getline(script, line)) {
        if (!line.starts_with(kHashLine)) continue;
        const std::string rest = line.substr(std::string_view(kHashLine).size());
        const size_t word = rest.find(kHashWord);
        if (word == std::string::npos) continue;
        recorded.push_back({rest.substr(0, word), rest.substr(word + std::string_view(kHashWord).size())});
    }
    return recorded;
}

bool SameLevel(const std::vector<LevelFileHash>& recorded, const std::vector<LevelFileHash>& here) {
    return std::all_of(recorded.begin(), recorded.end(), [&](const LevelFileHash& hash) {
        return std::find(here.begin(), here.end(), hash) != here.end();
    });
}

}  // namespace vyrex
