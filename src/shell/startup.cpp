// Start-up: the welcome screen, the video mode, the data files, the tables and the first values.
#include "display/colour_table.h"
#include "display/modes.h"
#include "flight/keyboard.h"
#include "images/startup_picture.h"
#include "shell/angle_tables.h"
#include "shell/game.h"
#include "shell/shell.h"
#include "shell/start_values.h"
#include "world/line_files.h"

void StartUp(Game& g) {
    g.machine.ShowWelcome(WelcomeText());
    g.machine.WaitForKey();
    int16_t bitsPerPixel = 8;
    SetMode800x600(g.video, g.machine, bitsPerPixel);
    ReadStartupPicture(g, "console.bmp");
    SetPaletteEntry(g.video, 1, 0, 0, 36);
    AllocateLineTables(g.state);
    g.console.current = 6;
    g.state.constphi = 95;
    g.state.levelfile = "level.3dl";
    g.state.shipfile = "nship.3dl";
    LoadLevel(g);
    LoadShip(g);
    g.state.gridon = 1;
    g.state.per = 256;
    // From here on a fault abandons one frame instead of ending the program.
    g.recoveryArmed = true;
    BuildAngleTables(g.state);
    SetFirstFlightValues(g.state);
    InstallKeyboardHandler(g);
}
