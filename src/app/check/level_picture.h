// vyrex-check --picture: a level checked, started, and drawn from above beside its first frame into a PNG.
#pragma once
#include <filesystem>
#include <optional>
#include <ostream>

#include "app/check/check_options.h"

namespace vyrex {

// The level's own files are checked first and their findings printed as vyrex-check prints them;
// with an error among them, or a start-up that stops, no picture is written and the status is
// kCheckFoundErrors. shipped is the installed data, for a level without a palette or a ship.
int DrawLevelPicture(const PictureRequest& request, const std::optional<std::filesystem::path>& shipped,
                     std::ostream& out);

}  // namespace vyrex
