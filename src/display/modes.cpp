// The video modes: the presence test of VESA, the scan for a mode of a size and depth, setting it, and text mode again.
#include "display/modes.h"

#include "display/mouse.h"
#include "display/text.h"
#include "display/video_state.h"
#include "fault/runtime_fault.h"
#include "platform/machine.h"

namespace vyrex {

namespace {

// The VGA mode taken when no VESA mode of 320 x 200 x 8 is offered; it is set without VESA.
constexpr uint16_t kVgaMode320x200 = 0x13;
constexpr uint16_t kVgaMode640x480x16 = 0x12;
constexpr uint16_t kWindowSizeKb = 64;
constexpr uint16_t kMaxWindowShift = 6;  // 1-KB granularity
constexpr uint16_t kFirstVesaMode = 0x100;
constexpr uint16_t kLastVesaMode = 0x400;
constexpr uint8_t kPackedPixelModel = 4;
// "ASEV", the bytes preset in vbeInfo, read as a little-endian number.
constexpr uint32_t kPresetSignature = 0x56455341;

struct PixelFormat {
    int16_t bytesPerPixel;
    uint8_t pixelShift;
};

constexpr PixelFormat kPixelFormats[] = {{1, 0}, {2, 1}, {2, 1}, {4, 2}};

// Depth codes 0 to 3 (8, 15, 16, 32 bits); any other code leaves the format as it was.
void SetPixelFormat(VideoState& video, int16_t depthCode) {
    if (depthCode < 0 || depthCode > 3) return;
    const PixelFormat& format = kPixelFormats[depthCode];
    video.bytesPerPixel = format.bytesPerPixel;
    video.pixelShift = format.pixelShift;
    video.depthCode = static_cast<uint8_t>(depthCode);
}

// 15, 16 and 32 bits have their formats; every other depth is 8 bits.
void SetColourDepth(VideoState& video, int16_t bitsPerPixel) {
    int16_t depthCode = 0;
    if (bitsPerPixel == 15) depthCode = 1;
    else if (bitsPerPixel == 16) depthCode = 2;
    else if (bitsPerPixel == 32) depthCode = 3;
    SetPixelFormat(video, depthCode);
}

struct MaskSizes {
    uint8_t red = 0, green = 0, blue = 0;
};

MaskSizes MaskSizesFor(int16_t bitsPerPixel) {
    if (bitsPerPixel == 15) return {5, 5, 5};
    if (bitsPerPixel == 16) return {5, 6, 5};
    if (bitsPerPixel == 32) return {8, 8, 8};
    return {};
}

bool ModeMatches(const ModeInfoBlock& info, int16_t width, int16_t height, int16_t bitsPerPixel,
                 const MaskSizes& masks) {
    if (info.XResolution != width || info.YResolution != height || info.BitsPerPixel != bitsPerPixel) return false;
    if (bitsPerPixel == 8) return info.MemoryModel >= kPackedPixelModel;
    return info.RedMaskSize == masks.red && info.GreenMaskSize == masks.green && info.BlueMaskSize == masks.blue;
}

// The first mode from 100h to 400h that fits, or 0 when none does.
uint16_t ScanModes(Machine& machine, int16_t width, int16_t height, int16_t bitsPerPixel, const MaskSizes& masks) {
    ModeInfoBlock scratch{};
    for (uint16_t mode = kFirstVesaMode; mode <= kLastVesaMode; ++mode) {
        machine.QueryMode(mode, scratch);
        // Only XResolution is cleared between queries; the rest keeps what the last mode left.
        if (scratch.XResolution != 0 && ModeMatches(scratch, width, height, bitsPerPixel, masks)) return mode;
        scratch.XResolution = 0;
    }
    return 0;
}

void DescribeVgaMode320x200(ModeInfoBlock& info) {
    info.BytesPerScanLine = 320;
    info.XResolution = 320;
    info.YResolution = 200;
    info.BitsPerPixel = 8;
    info.NumberOfImagePages = 0;
}

// Halvings from 64 KB down to the granularity.
// Mended: a granularity that no halving reaches (not a power of two from 1 to 64) would halve for
// ever; it counts as 64 KB, which costs nothing since the windows are bookkeeping only.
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

}  // namespace

void SetMode800x600(VideoState& video, Machine& machine, int16_t& bitsPerPixel) {
    SetVesaMode(video, machine, 800, 600, bitsPerPixel);
}

void SetVesaMode(VideoState& video, Machine& machine, int16_t width, int16_t height, int16_t& bitsPerPixel) {
    if (DetectVesa(video, machine) == 0) {
        LeaveGraphicsMode(video, machine);
        // Kept: the message waits for a key here; the program prints it as it ends.
        machine.WaitForKey();
        throw RuntimeFault("VESA not supported", machine.FailureReason());
    }
    const MaskSizes masks = MaskSizesFor(bitsPerPixel);
    if (masks.red == 0) bitsPerPixel = 8;
    SetColourDepth(video, bitsPerPixel);
    uint16_t mode = ScanModes(machine, width, height, bitsPerPixel, masks);
    if (mode == 0) {
        if (width != 320 || height != 200 || bitsPerPixel != 8) {
            LeaveGraphicsMode(video, machine);
            throw RuntimeFault("VESA Mode not supported", machine.FailureReason());
        }
        mode = kVgaMode320x200;
    }
    InitVesaMode(video, machine, mode);
    SelectRomFont(video, kRomFont8x16);
}

int16_t DetectVesa(VideoState& video, Machine& machine) {
    auto& info = video.vbeInfo;
    machine.QueryController(info);
    const uint32_t signature =
        uint32_t{info[0]} | uint32_t{info[1]} << 8 | uint32_t{info[2]} << 16 | uint32_t{info[3]} << 24;
    // Kept: any signature below the preset counts as present, so "VESA" does and an untouched block
    // does not; the query's status is never looked at.
    return signature < kPresetSignature ? int16_t{-1} : int16_t{0};
}

void LeaveGraphicsMode(VideoState& video, Machine& machine) {
    RemoveMouseHandler(video, machine);
    machine.LeaveGraphics();
}

}  // namespace vyrex
