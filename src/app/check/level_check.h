// A level folder checked as start-up would read it: its data files, and its console scripts beside them.
#pragma once
#include <filesystem>
#include <ostream>
#include <string>

namespace vyrex {

struct LevelCheck {
    // Errors in the files start-up reads, which would stop it.
    int errors = 0;
    // Errors in the console scripts, which only a load meets, and the warnings of all.
    int scriptErrors = 0;
    int warnings = 0;
    // The first error, in one short line for a window's title: "level.3dl:2:5: Not a number ...".
    std::string firstError;
};

// Whether a line file or palette the folder lacks stops start-up or comes from the shipped data.
enum class Lacking { StopsStartUp, ComesFromShipped };

// Checks the start-up files in the folder and the console scripts (.txt) at its top, printing
// every finding to out as vyrex-check prints it, each file named beneath shown ("gate/level.3dl"),
// then the counts when there are any. A line file or palette the folder lacks is an error, as it
// would stop start-up, unless it is to come from the shipped data when the level is played.
// Without warnings, only the errors are printed (and counted); the warnings are still counted.
LevelCheck CheckLevelFolder(const std::filesystem::path& folder, const std::string& shown, std::ostream& out,
                            Lacking lacking = Lacking::StopsStartUp, bool warnings = true);

}  // namespace vyrex
