// LoadPalette: pal256.pal into the colour table, then black and white fixed for pages and text.
#include "world/palette_file.h"

#include <cmath>
#include <cstdint>

#include "display/colour_table.h"
#include "records/game.h"
#include "world/number_file.h"

namespace vyrex {

namespace {

constexpr const char* kPaletteFile = "pal256.pal";
constexpr float kLastPaletteIndex = 255.0f;
constexpr int32_t kLastEntry = 255;
constexpr int32_t kMaxComponent = 63;
constexpr int32_t kBlack = 0;
constexpr int32_t kWhite = 28;

// Mended: a value outside its field is refused; it would land on another entry or lose its top
// bits in the colour port.
int32_t RoundedValue(NumberFile& file, float value, int32_t highest, const char* allowed) {
    const double rounded = std::nearbyint(double(value));
    if (!(rounded >= 0 && rounded <= highest)) file.RefuseLastItem(allowed);
    return static_cast<int32_t>(rounded);
}

}  // namespace

void LoadPalette(Game& g) {
    {
        NumberFile file(kPaletteFile);
        ReadPalette(g.video, file);
    }
    g.files.CloseAll();
}

void ReadPalette(VideoState& video, NumberFile& file) {
    while (true) {
        const float index = file.ReadSingle();
        const int32_t entry = RoundedValue(file, index, kLastEntry, "0 to 255");
        const int32_t red = RoundedValue(file, file.ReadSingle(), kMaxComponent, "0 to 63");
        const int32_t green = RoundedValue(file, file.ReadSingle(), kMaxComponent, "0 to 63");
        const int32_t blue = RoundedValue(file, file.ReadSingle(), kMaxComponent, "0 to 63");
        SetPaletteEntry(video, entry, red, green, blue);
        // Kept: the stop is tested on the index as read: 254.6 fills entry 255 and reading goes on.
        if (index == kLastPaletteIndex) break;
    }
    SetPaletteEntry(video, kBlack, 0, 0, 0);
    SetPaletteEntry(video, kWhite, kMaxComponent, kMaxComponent, kMaxComponent);
}

}  // namespace vyrex
