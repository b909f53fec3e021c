// The folder the running program's file lies in, as SDL finds it.
#pragma once
#include <filesystem>
#include <optional>

namespace vyrex {

// Links followed; nothing when the system does not tell.
std::optional<std::filesystem::path> ProgramFolder();

}  // namespace vyrex
