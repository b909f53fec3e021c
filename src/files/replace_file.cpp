// Replacing a file whole in one call: the new contents are written apart and put in place only when whole.
#include "files/replace_file.h"

#include "files/staged_file.h"

namespace vyrex {

namespace {

void Replace(const std::string& path, std::string_view bytes, Staging staging, Reach reach) {
    StagedFile file(path, Placing::Replace, staging, reach);
    file.Append(bytes);
    file.Place();
}

}  // namespace

void ReplaceFile(const std::string& path, std::string_view bytes) {
    Replace(path, bytes, Staging::UnnamedWherePossible, Reach::Anywhere);
}

void ReplaceFile(const std::string& path, std::string_view bytes, Reach reach) {
    Replace(path, bytes, Staging::UnnamedWherePossible, reach);
}

void ReplaceFileThroughTemporaryName(const std::string& path, std::string_view bytes) {
    Replace(path, bytes, Staging::TemporaryName, Reach::Anywhere);
}

}  // namespace vyrex
