// Start-up: the welcome text and its screen, the video mode, the data files, the tables and the first values.
#include "shell/startup.h"

#include "display/colour_table.h"
#include "display/modes.h"
#include "flight/keyboard.h"
#include "images/startup_picture.h"
#include "records/angle_tables.h"
#include "records/game.h"
#include "shell/start_values.h"
#include "world/line_files.h"

namespace vyrex {

void StartUp(Game& g) {
    // 1. The welcome and help text on the 640 x 480 screen.
    g.machine.ShowWelcome(WelcomeText());
    // 2. Any key goes on; which one does not matter.
    g.machine.WaitForKey();
    // 3. From here on all drawing goes to the pages of the 800 x 600 mode.
    int16_t bitsPerPixel = 8;
    SetMode800x600(g.video, g.machine, bitsPerPixel);
    // 4. The picture is read and never shown.
    ReadStartupPicture(g, "console.bmp");
    // 5. Colour 1, which the palette file of step 9 sets again.
    SetPaletteEntry(g.video, 1, 0, 0, 36);
    // 6. The four tables of 1501 entries, all zero.
    AllocateLineTables(g.state);
    // 7. The console's first line and the world camera's pitch.
    SetFirstLineAndPitch(g);
    // 8. The files LoadLevel and LoadShip read.
    SetLineFileNames(g.state);
    // 9. The palette, the level with its spiral and grid, then the ship model.
    LoadLevel(g);
    LoadShip(g);
    // 10. The grid on, and the perspective distance.
    SetFirstViewValues(g.state);
    // 11. From here on a fault abandons one frame instead of ending the program.
    g.recoveryArmed = true;
    // 12. The sine and cosine tables, with pi as 3.142.
    BuildAngleTables(g.state);
    // 13. Where the aircraft starts, level and heading 90.
    SetFirstFlightValues(g.state);
    // 14. The flight keys are read from the key table from now on; MainLoop (step 15) is the caller's.
    InstallKeyboardHandler(g);
}

const std::vector<std::string>& WelcomeText() {
    // Line 28 names "p" for screenshots though the game takes them on F10: the old text, as it was.
    static const std::vector<std::string> lines = {
        "",
        "Welcome to the first version of Vyrex Flight 3d. In this game, made for",
        "Kelvo 4.5, you fly around a 3d vector grid called section alpha. So ",
        "far, only the training mode has been created. It is a single level",
        "which is designed to enable the pilot to get to grips with the air craft",
        "",
        "You may notice something special in the 3d environment. I have",
        "included a mathematically drawn spiral in order to demontrate that",
        "curves are possible in a 3d environment, even one rendered in kelvo",
        "In order to get a decent frame rate, you must have a reasonably decent",
        "computer, ie, at least 500+ megahertz. But you can play this game",
        "however slowly on any machine with a video card that has at least 1 meg",
        "of memory.",
        "",
        "__________  Written by the Vyrex Flight 3d team  __________",
        "",
        "To learn more about Kelvo, look for the Kelvo language's home page on the web.",
        std::string(64, '_'),
        "",
        "CONTROLs",
        "Leftarrow   : steers aircraft to the left",
        "rightarrow  : steers aircraft to the right",
        "uparrow     : makes the aircraft dive",
        "downarrow   : makes the aircraft climb",
        "a           : provides forward thrust",
        "z           : acts as a brake",
        "g           : turns grid on or off",
        "p           : saves a screenshot in bmp format to vyrexN.bmp",
    };
    return lines;
}

}  // namespace vyrex
