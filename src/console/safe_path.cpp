// The console's file names stay inside the game's folder: save, load and open refuse the others.
#include "console/safe_path.h"

#include "fault/runtime_fault.h"

namespace vyrex {

// Mended: a name from / or climbing above the folder part by part is refused; links are not looked at.
bool StaysInWorkingFolder(std::string_view name) {
    if (name.starts_with('/')) return false;
    int depth = 0;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view part = name.substr(start, end - start);
        if (part == "..") --depth;
        else if (!part.empty() && part != ".") ++depth;
        if (depth < 0) return false;
        start = end + 1;
    }
    return true;
}

void RequireInWorkingFolder(const std::string& name, const std::string& failure) {
    if (!StaysInWorkingFolder(name)) throw RuntimeFault(failure, "the name reaches outside the game's folder");
}

}  // namespace vyrex
