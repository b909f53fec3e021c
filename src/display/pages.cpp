// The page model: which page is drawn into, which one is shown, and the monitor's view of it.
#include "display/pages.h"

#include "display/video_state.h"
#include "platform/machine.h"

namespace vyrex {

void SetActivePage(VideoState& video, int16_t page) {
    // Kept: only the low byte counts, read as signed: 200 is -56 and so page 0, 257 is page 1.
    int32_t p = static_cast<int8_t>(page & 0xFF);
    const int32_t lastPage = video.modeInfo.NumberOfImagePages;
    if (p > lastPage) p = lastPage;
    else if (p < 0) p = 0;
    video.activePage = static_cast<int16_t>(p);
    video.activeFirstLine = static_cast<int16_t>(p * video.modeInfo.YResolution);
    video.activeFirstColumn = 0;
}

void ShowPage(VideoState& video, Machine& machine, int16_t page) {
    // Kept: only a page above the last is ignored; a negative one is shown and its display start passed on.
    if (page > int16_t{video.modeInfo.NumberOfImagePages} || page == video.visiblePage) return;
    video.visiblePage = page;
    video.visibleFirstLine = static_cast<int16_t>(page * video.modeInfo.YResolution);
    video.visibleFirstColumn = 0;
    machine.SetDisplayStart(static_cast<uint16_t>(video.visibleFirstColumn),
                            static_cast<uint16_t>(video.visibleFirstLine));
}

void PresentVisiblePage(const VideoState& video, Machine& machine) {
    const ModeInfoBlock& info = video.modeInfo;
    const size_t first = size_t{static_cast<uint16_t>(video.visibleFirstLine)} * info.BytesPerScanLine;
    const size_t bytes = size_t{info.BytesPerScanLine} * info.YResolution;
    // Mended: a display start outside video memory (a negative page) leaves the last picture on show.
    if (bytes == 0 || first > video.memory.size() || bytes > video.memory.size() - first) return;
    FrameView frame;
    frame.pixels = video.memory.data() + first;
    frame.width = info.XResolution;
    frame.height = info.YResolution;
    frame.bytesPerScanLine = info.BytesPerScanLine;
    frame.colours = &video.colourTable;
    machine.Present(frame);
}

void SelectWindowBank(VideoState& video, uint16_t bank) {
    // Video memory is addressed linearly, so the window position is only kept, never used.
    video.windowPosition = static_cast<uint16_t>(bank << video.windowShift);
}

}  // namespace vyrex
