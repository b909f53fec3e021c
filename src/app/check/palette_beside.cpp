// The palette beside a line file, as the game would read it, for the colours its lines are drawn in.
#include "app/check/palette_beside.h"

#include <cmath>
#include <filesystem>
#include <vector>

#include "app/check/data_items.h"
#include "display/video_state.h"
#include "fault/runtime_fault.h"
#include "world/number_file.h"
#include "world/palette_file.h"

namespace vyrex {

namespace {

// The name the game reads its palette by, beside the level and the ship model.
constexpr const char* kPaletteName = "pal256.pal";
constexpr int kItemsPerEntry = 4;
// Start-up gives colour 1 a dark blue before the palette is read, so an entry 1 the file leaves
// out is not black.
constexpr int kStartUpBlue = 1;

bool IsBlack(const std::array<uint8_t, 3>& entry) { return entry[0] == 0 && entry[1] == 0 && entry[2] == 0; }

}  // namespace

// Decided: a colour shows black when it is 0, or black in the palette beside the file.
std::optional<std::string> PaletteBeside::WhyBlack(int colour) const {
    if (colour == 0) return "black, the colour the screen is cleared to";
    if (!known || !IsBlack(table[static_cast<size_t>(colour)])) return std::nullopt;
    if (given[static_cast<size_t>(colour)]) return std::string("black in the ") + kPaletteName + " beside it";
    if (colour == kStartUpBlue) return std::nullopt;
    return std::string("left black: the ") + kPaletteName + " beside it does not give it";
}

PaletteBeside ReadPaletteBeside(const std::string& path) {
    PaletteBeside palette;
    const std::filesystem::path beside = std::filesystem::path(path).parent_path() / kPaletteName;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(beside, ec)) return palette;
    VideoState video;
    std::vector<ItemPlace> places;
    try {
        const InFolderOf folder(beside.string());
        NumberFile file(folder.name());
        file.KeepPlaces(places);
        ReadPalette(video, file);
    } catch (const RuntimeFault&) {
        return palette;
    }
    palette.known = true;
    palette.table = video.colourTable;
    for (size_t i = 0; i < places.size(); i += kItemsPerEntry)
        palette.given[static_cast<size_t>(std::nearbyint(double(ItemSingle(places[i]))))] = true;
    return palette;
}

}  // namespace vyrex
