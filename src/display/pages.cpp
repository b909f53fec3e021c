// The page model: which page is drawn into, which one is shown, and the monitor's view of it.
#include "display/modes.h"
#include "shell/game.h"

void SetActivePage(Game& g, int16_t page) {
    VideoState& video = g.video;
    // Only the low byte counts, read as signed: 200 is -56 and so page 0, 257 is page 1.
    int32_t p = static_cast<int8_t>(page & 0xFF);
    const int32_t lastPage = video.modeInfo.NumberOfImagePages;
    if (p > lastPage) p = lastPage;
    else if (p < 0) p = 0;
    video.activePage = static_cast<int16_t>(p);
    video.activeFirstLine = static_cast<int16_t>(p * video.modeInfo.YResolution);
    video.activeFirstColumn = 0;
}

void ShowPage(Game& g, int16_t page) {
    VideoState& video = g.video;
    if (page > int16_t{video.modeInfo.NumberOfImagePages} || page == video.visiblePage) return;
    video.visiblePage = page;
    video.visibleFirstLine = static_cast<int16_t>(page * video.modeInfo.YResolution);
    video.visibleFirstColumn = 0;
    g.machine.SetDisplayStart(static_cast<uint16_t>(video.visibleFirstColumn),
                               static_cast<uint16_t>(video.visibleFirstLine));
}

void PresentVisiblePage(Game& g) {
    const VideoState& video = g.video;
    const ModeInfoBlock& info = video.modeInfo;
    const size_t first = size_t{static_cast<uint16_t>(video.visibleFirstLine)} * info.BytesPerScanLine;
    const size_t bytes = size_t{info.BytesPerScanLine} * info.YResolution;
    // A display start outside video memory (a negative page) leaves the last picture on show.
    if (bytes == 0 || first > video.memory.size() || bytes > video.memory.size() - first) return;
    FrameView frame;
    frame.pixels = video.memory.data() + first;
    frame.width = info.XResolution;
    frame.height = info.YResolution;
    frame.bytesPerScanLine = info.BytesPerScanLine;
    frame.colours = &video.colourTable;
    g.machine.Present(frame);
}

void SelectWindowBank(Game& g, uint16_t bank) {
    // Video memory is addressed linearly, so the window position is only kept, never used.
    g.video.windowPosition = static_cast<uint16_t>(bank << g.video.windowShift);
}
