// The temporary names that whole-file writers use, and clearing away those a killed writer left.
#pragma once
#include <string>

#include "files/confined_open.h"

namespace vyrex {

// The name this process gives path's new contents when they must be named before the rename:
// path, ".vyrex-tmp-" and the process id.
std::string TemporaryNameFor(const std::string& path);

// Removes from folder (not its subfolders) every regular file named as a temporary of a writer
// that is no longer running. Files of running writers and every other name are left alone. A
// player's folder (Reach::WorkingFolder) is swept only when it lies beneath the working folder.
void RemoveStaleTemporaryFiles(const std::string& folder, Reach reach = Reach::Anywhere);
// The same for every writer, running or not: for the web page, where the one game is the only
// writer and every process has the same id, so none can be told apart from a killed one.
void RemoveEveryTemporaryFile(const std::string& folder, Reach reach = Reach::Anywhere);

}  // namespace vyrex
