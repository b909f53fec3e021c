// Video modes and pages: finding and setting the 800 x 600 x 8 mode, the two-page model, text mode.
#pragma once
#include <cstdint>

struct Game;

void SetMode800x600(Game& g, int16_t& bitsPerPixel);
void SetVesaMode(Game& g, int16_t width, int16_t height, int16_t& bitsPerPixel);
void SetColourDepth(Game& g, int16_t bitsPerPixel);
void SetPixelFormat(Game& g, int16_t depthCode);
int16_t DetectVesa(Game& g);
void InitVesaMode(Game& g, uint16_t mode);
void SetActivePage(Game& g, int16_t page);
void ShowPage(Game& g, int16_t page);
void SelectWindowBank(Game& g, uint16_t bank);
void LeaveGraphicsMode(Game& g);
// The monitor's side of the page flip: hands the visible page to the machine to show.
void PresentVisiblePage(Game& g);
