// Placeholders so the game links while the image files are written; each goes when its routine lands.
#include "images/screenshot.h"
#include "images/startup_picture.h"
#include "shell/game.h"

void ReadStartupPicture(Game&, const std::string&) {}
void WriteScreenshot(Game&, std::string&, float, float, float, float, float, float&) {}
