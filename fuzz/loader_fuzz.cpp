// Fuzz target: arbitrary bytes as the level, ship model or palette file, loaded as at start-up.
#include <algorithm>

#include "fault/runtime_fault.h"
#include "fuzz_support.h"
#include "shell/start_values.h"
#include "world/line_files.h"
#include "world/palette_file.h"

namespace vyrex {

namespace {

bool HasEndMark(const auto& table) {
    return std::any_of(table.begin(), table.end(), [](const LineRecord& r) { return r.endmark == 1; });
}

void Load(Game& g, std::string_view bytes) {
    GameState& s = g.state;
    AllocateLineTables(s);
    SetLineFileNames(s);
#if VYREX_FUZZ_LOADER == 1
    // A palette of one entry, so the level loader, which reads the palette first, gets past it.
    WriteFuzzFile("pal256.pal", "255, 1, 2, 3\n");
    WriteFuzzFile("level.3dl", bytes);
    LoadLevel(g);
    if (!HasEndMark(s.levellines)) __builtin_trap();
#elif VYREX_FUZZ_LOADER == 2
    WriteFuzzFile("nship.3dl", bytes);
    LoadShip(g);
    if (!HasEndMark(s.shiplines)) __builtin_trap();
#else
    WriteFuzzFile("pal256.pal", bytes);
    LoadPalette(g);
    // Black and white are fixed whatever the file says, and no component has more than 6 bits.
    const ColourTable& colours = g.video.colourTable;
    if (colours[0] != std::array<uint8_t, 3>{0, 0, 0} || colours[28] != std::array<uint8_t, 3>{63, 63, 63})
        __builtin_trap();
    for (const auto& entry : colours)
        if (std::any_of(entry.begin(), entry.end(), [](uint8_t c) { return c > 63; })) __builtin_trap();
#endif
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EnterFuzzFolder(false);
    FuzzGame game;
    try {
        Load(game.g(), AsText(data, size));
    } catch (const RuntimeFault&) {
        // A refused file: start-up would end with this message, which is what we want.
    }
    return 0;
}

}  // namespace vyrex
