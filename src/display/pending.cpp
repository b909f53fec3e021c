// Placeholders so the game links while the display layer is written; each goes when its routine lands.
#include "display/modes.h"
#include "display/mouse.h"
#include "display/primitives.h"
#include "display/text.h"
#include "display/video_state.h"
#include "shell/game.h"

// Every call here returns at once and leaves its arguments untouched, so a depth passed by
// reference comes back as it went in; only the two queries answer, each with a constant.
void SetMode800x600(Game&, int16_t&) {}
void SetVesaMode(Game&, int16_t, int16_t, int16_t&) {}
void SetColourDepth(Game&, int16_t) {}
void SetPixelFormat(Game&, int16_t) {}
// Nonzero means VESA is present, as in modes.cpp, where 0 makes SetVesaMode throw.
int16_t DetectVesa(Game&) { return -1; }
void InitVesaMode(Game&, uint16_t) {}
void SetActivePage(Game&, int16_t) {}
void ShowPage(Game&, int16_t) {}
void SelectWindowBank(Game&, uint16_t) {}
void LeaveGraphicsMode(Game&) {}
void PresentVisiblePage(Game&) {}
void DrawLine(VideoState&, int16_t, int16_t, int16_t, int16_t, int32_t, int16_t) {}
void FillSpan(VideoState&, int16_t, int16_t, int16_t, int32_t) {}
void ClearPage(VideoState&, int32_t) {}
// The value primitives.cpp gives for a pixel outside the clip, so every position reads as outside.
int32_t ReadPixel(const VideoState&, int16_t, int16_t) { return -1; }
void SelectRomFont(VideoState&, int16_t) {}
void DrawText(VideoState&, int16_t, int16_t, std::string_view, int32_t, int32_t) {}
void InstallMouseHandler(Game&) {}
void RemoveMouseHandler(Game&) {}
void MouseEventHandler(VideoState&, int16_t, int16_t, int16_t) {}
