// Leaving the graphics mode: the mouse handler goes, the screen returns to text.
#include "display/modes.h"
#include "display/mouse.h"
#include "shell/game.h"

void LeaveGraphicsMode(Game& g) {
    RemoveMouseHandler(g);
    g.machine.LeaveGraphics();
}
