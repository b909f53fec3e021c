// Setting a mode found by the scan: its description, fresh video memory, clip, page offsets, mouse.
#include "display/init_mode.h"

#include "display/mouse.h"
#include "display/video_state.h"
#include "platform/machine.h"

namespace vyrex {

namespace {

constexpr uint16_t kVgaMode640x480x16 = 0x12;
constexpr uint16_t kWindowSizeKb = 64;
constexpr uint16_t kMaxWindowShift = 6;  // 1-KB granularity

void DescribeVgaMode320x200(ModeInfoBlock& info) {
    info.BytesPerScanLine = 320;
    info.XResolution = 320;
    info.YResolution = 200;
    info.BitsPerPixel = 8;
    info.NumberOfImagePages = 0;
}

// Halvings from 64 KB down to the granularity. A granularity that no halving reaches (not a
// power of two from 1 to 64) would halve for ever; it counts as 64 KB, which costs nothing
// since the windows are bookkeeping only.
uint16_t WindowShiftFor(uint16_t granularityKb) {
    uint16_t size = kWindowSizeKb;
    for (uint16_t shift = 0; shift <= kMaxWindowShift; ++shift, size /= 2) {
        if (size == granularityKb) return shift;
    }
    return 0;
}

void SetVesaModeNumber(VideoState& video, Machine& machine, uint16_t mode) {
    machine.QueryMode(mode, video.modeInfo);
    if (machine.CurrentMode() != mode) {
        // Through 640 x 480 x 16 first, as some cards want; memory is cleared by the second set.
        machine.SetMode(kVgaMode640x480x16);
        machine.SetMode(mode);
    }
    video.windowShift = WindowShiftFor(video.modeInfo.WinGranularity);
}

void AllocateVideoMemory(VideoState& video) {
    const ModeInfoBlock& info = video.modeInfo;
    const size_t bytes = size_t{info.BytesPerScanLine} * info.YResolution * (size_t{info.NumberOfImagePages} + 1);
    video.memory.assign(bytes, 0);
}

}  // namespace

void InitVesaMode(VideoState& video, Machine& machine, uint16_t mode) {
    video.activeFirstColumn = video.activeFirstLine = 0;
    video.visibleFirstColumn = video.visibleFirstLine = 0;
    if (mode == kVgaMode320x200) {
        if (machine.CurrentMode() != kVgaMode320x200) machine.SetMode(kVgaMode320x200);
        DescribeVgaMode320x200(video.modeInfo);
    } else {
        SetVesaModeNumber(video, machine, mode);
    }
    AllocateVideoMemory(video);
    video.clipLeft = 0;
    video.clipTop = 0;
    video.clipRight = static_cast<int16_t>(video.modeInfo.XResolution);
    video.clipBottom = static_cast<int16_t>(video.modeInfo.YResolution);
    InstallMouseHandler(video, machine);
}

}  // namespace vyrex
