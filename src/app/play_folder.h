// The folder the window program plays in, and its first filling with the shipped data.
#pragma once
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace vyrex {

// The folder, inside the one the program plays in, that takes the window program's pictures.
inline constexpr const char* kPictureFolder = "screenshots";

// The environment's say in the matter; an unset variable is "".
struct PlayFolderSettings {
    std::string vyrexHome, xdgDataHome, home;
};

PlayFolderSettings SettingsFromEnvironment();

// VYREX_HOME when set; else vyrex under XDG_DATA_HOME when that is an absolute path (the
// base directory rule ignores a relative one); else ~/.local/share/vyrex. Nothing when
// not even HOME is set.
std::optional<std::filesystem::path> ChoosePlayFolder(const PlayFolderSettings& settings);

// Makes play if needed and copies into it each file of shipped that it lacks. A file already
// there, whatever the player did to it, is never replaced. Throws std::runtime_error naming
// the folder or file that could not be made.
void FillPlayFolder(const std::filesystem::path& shipped, const std::filesystem::path& play);

// Moves the program into the folder it plays in: the starting folder when it holds a level and
// is not the shipped data's own, else the play folder, filled from the shipped data found from
// programFolder (nothing when the program cannot tell where it is). False, with the reason
// written to errors, when there is no folder to play in or the play folder is the shipped
// data's own. Once there, what writers killed in an earlier session left
// in it and in its picture folder is cleared away (RemoveKilledWritersFiles).
bool EnterPlayFolder(const std::optional<std::filesystem::path>& programFolder, const PlayFolderSettings& settings,
                     std::ostream& errors);

// Removes the temporary files of writers no longer running from the working folder and from its
// picture folder; subfolders a script saved into are left as they are.
void RemoveKilledWritersFiles();

}  // namespace vyrex
