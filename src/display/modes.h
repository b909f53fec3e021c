// Video modes and pages: finding and setting the 800 x 600 x 8 mode, the two-page model, text mode.
#pragma once
#include <cstdint>

class Machine;
struct VideoState;

void SetMode800x600(VideoState& video, Machine& machine, int16_t& bitsPerPixel);
void SetVesaMode(VideoState& video, Machine& machine, int16_t width, int16_t height, int16_t& bitsPerPixel);
void SetColourDepth(VideoState& video, int16_t bitsPerPixel);
void SetPixelFormat(VideoState& video, int16_t depthCode);
int16_t DetectVesa(VideoState& video, Machine& machine);
void InitVesaMode(VideoState& video, Machine& machine, uint16_t mode);
void SetActivePage(VideoState& video, int16_t page);
void ShowPage(VideoState& video, Machine& machine, int16_t page);
void SelectWindowBank(VideoState& video, uint16_t bank);
void LeaveGraphicsMode(VideoState& video, Machine& machine);
// The monitor's side of the page flip: hands the visible page to the machine to show.
void PresentVisiblePage(const VideoState& video, Machine& machine);
