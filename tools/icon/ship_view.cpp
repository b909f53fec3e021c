// The aircraft as the game's own ship camera projects it, as flat coloured lines for the icon.
#include "ship_view.h"

#include <filesystem>

#include "platform/machine.h"
#include "platform/memory/memory_host.h"
#include "records/angle_tables.h"
#include "records/game.h"
#include "shell/start_values.h"
#include "world/depth_sort.h"
#include "world/line_files.h"
#include "world/palette_file.h"
#include "world/transform.h"

namespace vyrex {

namespace {

constexpr int kPerspective = 256;  // the distance start-up gives the projection

// A 6-bit colour register as the screen shows it.
uint8_t Eight(uint8_t six) { return static_cast<uint8_t>((six * 255 + 31) / 63); }

void LoadModel(Game& g, const std::string& dataFolder) {
    // The game's readers take their files from the working folder, as the game does.
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dataFolder);
    GameState& s = g.state;
    AllocateLineTables(s);
    SetFirstFlightValues(s);
    s.per = kPerspective;
    s.shipfile = "nship.3dl";
    LoadPalette(g);
    LoadShip(g);
    BuildAngleTables(s);
    std::filesystem::current_path(previous);
}

}  // namespace

std::vector<IconLine> ProjectShip(const std::string& dataFolder, float heading, float pitch) {
    MemoryHost platform;
    Machine machine(platform);
    Game g(machine);
    LoadModel(g, dataFolder);
    GameState& s = g.state;
    s.stheta = heading;
    s.sphi = pitch;
    s.passcount = 0;
    for (const LineRecord& line : s.shiplines) {
        if (line.endmark == 1) break;
        TransformLine(g, line, ShipCamera(s), kShipFarLimit);
    }
    s.drawlist[s.passcount].x1 = kListEndValue;
    s.depthkey[s.passcount] = kKeyEndValue;
    SortDrawList(g);
    std::vector<IconLine> lines;
    for (int k = s.sortcount - 1; k >= 0; --k) {
        const LineRecord& entry = s.drawlist[static_cast<size_t>(s.sortorder[static_cast<size_t>(k)])];
        const ScreenLine p = ProjectLine(s, entry);
        const auto& six = g.video.colourTable[static_cast<uint8_t>(entry.colour)];
        lines.push_back({p.sx1, p.sy1, p.sx2, p.sy2, {Eight(six[0]), Eight(six[1]), Eight(six[2])}});
    }
    return lines;
}

}  // namespace vyrex
