// Where the installed game keeps the data it ships: found from the program's own folder.
#include "app/shipped_data.h"

#include <system_error>

namespace vyrex {

namespace fs = std::filesystem;

std::vector<fs::path> ShippedDataCandidates(const fs::path& programFolder) {
    // Mended: the relative path comes from the install layout, so a copy under any prefix, or one
    // moved after it was installed, still finds its data.
    return {(programFolder / VYREX_DATA_FROM_BINDIR).lexically_normal(), (programFolder / "data").lexically_normal()};
}

std::optional<fs::path> FindShippedData(const std::vector<fs::path>& candidates) {
    for (const fs::path& folder : candidates) {
        std::error_code ec;
        if (fs::is_regular_file(folder / kLevelFileName, ec)) return folder;
    }
    return std::nullopt;
}

std::optional<fs::path> FindShippedDataOfThisProgram() {
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return std::nullopt;
    return FindShippedData(ShippedDataCandidates(program.parent_path()));
}

}  // namespace vyrex
