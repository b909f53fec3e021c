// Replacing a file whole in one call: the new contents are written apart and put in place only when whole.
#pragma once
#include <string>
#include <string_view>

#include "files/confined_open.h"

namespace vyrex {

// Writes bytes to path so that path holds either its old contents or all of the new ones,
// never a truncated or mixed file. A failure throws RuntimeFault and leaves path untouched.
// Where the file system offers unnamed files a killed writer leaves nothing behind; elsewhere
// it may leave its temporary name, which the next start clears away (temp_files.h).
void ReplaceFile(const std::string& path, std::string_view bytes);
// The same for a name of the given reach: a player's (Reach::WorkingFolder) is written only
// beneath the working folder, and never over a FIFO, device or folder (staged_file.h).
void ReplaceFile(const std::string& path, std::string_view bytes, Reach reach);
// The same through a named temporary file only: the way on file systems without unnamed files.
void ReplaceFileThroughTemporaryName(const std::string& path, std::string_view bytes);

}  // namespace vyrex
