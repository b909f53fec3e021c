// The folder the window program plays in, and its first filling with the shipped data.
#include "app/play_folder.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "app/shipped_data.h"
#include "fault/message_text.h"
#include "fault/runtime_fault.h"
#include "files/staged_file.h"
#include "files/temp_files.h"

namespace vyrex {

namespace fs = std::filesystem;

namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool Present(const fs::path& path) {
    std::error_code ec;
    // A link, even a broken one, or a folder of that name is the player's: it counts as there.
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// Written whole and synced before it takes its name, so a full disk or a power cut never leaves
// a truncated file that later runs would take for the player's own.
void CopyMissingFile(const fs::path& from, const fs::path& to) {
    std::ifstream in(from, std::ios::binary);
    if (!in) throw std::runtime_error("cannot copy " + from.string() + " to " + to.string() + ": cannot read it");
    try {
        StagedFile copy(to.string());
        std::array<char, 1 << 16> piece;
        while (in.read(piece.data(), piece.size()) || in.gcount() > 0)
            copy.Append({piece.data(), static_cast<size_t>(in.gcount())});
        if (in.bad()) throw RuntimeFault("Cannot read " + from.string(), "cannot read it");
        copy.Place();
    } catch (const RuntimeFault& fault) {
        throw std::runtime_error("cannot copy " + from.string() + " to " + to.string() + ": " + fault.detail);
    }
}

void ReportMissingData(const std::vector<fs::path>& candidates, std::ostream& errors) {
    if (candidates.empty()) {
        errors << "vyrex: cannot tell which folder the program is in, so cannot find the game's data\n";
    } else {
        errors << "vyrex: cannot find the game's data (" << kLevelFileName << " and the files beside it); looked in:\n";
        for (const fs::path& folder : candidates) errors << "  " << EscapedText(folder.string()) << "\n";
    }
    errors << "Install the game again, or start it in a folder that holds " << kLevelFileName << ".\n";
}

// Both name one folder that exists, however each is spelled or linked.
bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec);
}

// The installed data is the install's own: installing again replaces it and removing the game
// deletes it, so the game never plays there, where it would lose the player's edits with it.
bool IsShippedData(const fs::path& folder, const std::optional<fs::path>& shipped) {
    return shipped && SameFolder(folder, *shipped);
}

}  // namespace

PlayFolderSettings SettingsFromEnvironment() {
    return {Variable("VYREX_HOME"), Variable("XDG_DATA_HOME"), Variable("HOME")};
}

std::optional<fs::path> ChoosePlayFolder(const PlayFolderSettings& settings) {
    if (!settings.vyrexHome.empty()) return fs::path(settings.vyrexHome);
    if (fs::path(settings.xdgDataHome).is_absolute()) return fs::path(settings.xdgDataHome) / "vyrex";
    if (!settings.home.empty()) return fs::path(settings.home) / ".local" / "share" / "vyrex";
    return std::nullopt;
}

void FillPlayFolder(const fs::path& shipped, const fs::path& play) {
    std::error_code ec;
    fs::create_directories(play, ec);
    // A file of that name may be there without the system saying so.
    if (!ec && !fs::is_directory(play, ec) && !ec) ec = std::make_error_code(std::errc::not_a_directory);
    if (ec) throw std::runtime_error("cannot make the folder " + play.string() + ": " + ec.message());
    fs::directory_iterator entries(shipped, ec);
    if (ec) throw std::runtime_error("cannot read the folder " + shipped.string() + ": " + ec.message());
    for (const fs::directory_entry& entry : entries) {
        const fs::path copy = play / entry.path().filename();
        if (entry.is_regular_file(ec) && !Present(copy)) CopyMissingFile(entry.path(), copy);
    }
}

bool EnterPlayFolder(const std::optional<fs::path>& programFolder, const PlayFolderSettings& settings,
                     std::ostream& errors) {
    const std::vector<fs::path> candidates =
        programFolder ? ShippedDataCandidates(*programFolder) : std::vector<fs::path>{};
    const std::optional<fs::path> shipped = FindShippedData(candidates);
    // Started where a level lies, the game plays right there, as it always has; started in the
    // installed data, it plays in the play folder instead.
    std::error_code ec;
    if (fs::exists(kLevelFileName, ec) && !IsShippedData(".", shipped)) {
        RemoveKilledWritersFiles();
        return true;
    }
    if (!shipped) {
        ReportMissingData(candidates, errors);
        return false;
    }
    const std::optional<fs::path> play = ChoosePlayFolder(settings);
    if (!play) {
        errors << "vyrex: no folder to play in: neither VYREX_HOME nor HOME is set\n";
        return false;
    }
    if (IsShippedData(*play, shipped)) {
        errors << "vyrex: will not play in " << play->string() << ": it is the folder the game's data is installed in, "
               << "which installing the game again replaces and removing it deletes; choose another with VYREX_HOME\n";
        return false;
    }
    try {
        FillPlayFolder(*shipped, *play);
    } catch (const std::runtime_error& e) {
        // The folders named come from the environment, and may hold any byte.
        errors << "vyrex: " << EscapedText(e.what()) << "\n";
        return false;
    }
    fs::current_path(*play, ec);
    if (ec) {
        errors << "vyrex: cannot enter " << EscapedText(play->string()) << ": " << ec.message() << "\n";
        return false;
    }
    RemoveKilledWritersFiles();
    return true;
}

// Mended: screenshots/ is swept only where it lies beneath the play folder, never through a link out.
void RemoveKilledWritersFiles() {
    RemoveStaleTemporaryFiles(".", Reach::WorkingFolder);
    RemoveStaleTemporaryFiles(kPictureFolder, Reach::WorkingFolder);
}

}  // namespace vyrex
