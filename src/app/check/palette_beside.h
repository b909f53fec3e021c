// The palette beside a line file, as the game would read it, for the colours its lines are drawn in.
#pragma once
#include <array>
#include <optional>
#include <string>

#include "platform/video_hardware.h"

namespace vyrex {

struct PaletteBeside {
    bool known = false;  // the folder holds a palette the game reads without a fault
    ColourTable table{};
    std::array<bool, 256> given{};  // the entries the file sets itself

    // Why a line drawn in colour (0 to 255) shows black on the black screen, or nothing when it shows.
    std::optional<std::string> WhyBlack(int colour) const;
};

// pal256.pal in the folder of the line file at path.
PaletteBeside ReadPaletteBeside(const std::string& path);

}  // namespace vyrex
