// Start-up: the welcome screen, the video mode, the data files, the tables and the first values.
#include "shell/startup.h"

#include "display/colour_table.h"
#include "display/modes.h"
#include "flight/keyboard.h"
#include "images/startup_picture.h"
#include "records/angle_tables.h"
#include "records/game.h"
#include "shell/start_values.h"
#include "shell/welcome_text.h"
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

}  // namespace vyrex
