// Replacing a file whole in one call: the new contents are written apart and put in place only when whole.
#include "files/replace_file.h"

#include "files/staged_file.h"

namespace vyrex {

namespace {

void Replace(const std::string& path, std::string_view bytes, Staging staging) {
    StagedFile file(path, Placing::Replace, staging);
    file.Append(bytes);
    file.Place();
}

}  // namespace

void ReplaceFile(const std::string& path, std::string_view bytes) {
    Replace(path, bytes, Staging::UnnamedWherePossible);
}

void ReplaceFileThroughTemporaryName(const std::string& path, std::string_view bytes) {
    Replace(path, bytes, Staging::TemporaryName);
}

}  // namespace vyrex
