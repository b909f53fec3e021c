// The console's file names stay inside the game's folder: save, load and open refuse the others.
#include "console/safe_path.h"

#include "fault/runtime_fault.h"

namespace vyrex {

void RequireInWorkingFolder(const std::string& name, const std::string& failure) {
    if (!StaysInWorkingFolder(name)) throw RuntimeFault(failure, "the name reaches outside the game's folder");
}

}  // namespace vyrex
