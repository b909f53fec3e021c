// Finding the mode of a size and depth and setting it, the presence test of VESA, and text mode again.
#include "display/modes.h"

#include "display/init_mode.h"
#include "display/mouse.h"
#include "display/pixel_format.h"
#include "display/text.h"
#include "display/video_state.h"
#include "platform/machine.h"
#include "fault/runtime_fault.h"

namespace vyrex {

namespace {

constexpr uint16_t kFirstVesaMode = 0x100;
constexpr uint16_t kLastVesaMode = 0x400;
constexpr uint8_t kPackedPixelModel = 4;
// "ASEV", the bytes preset in vbeInfo, read as a little-endian number.
constexpr uint32_t kPresetSignature = 0x56455341;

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
    if (info.XResolution != width || info.YResolution != height || info.BitsPerPixel != bitsPerPixel)
        return false;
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

}  // namespace

void SetMode800x600(VideoState& video, Machine& machine, int16_t& bitsPerPixel) {
    SetVesaMode(video, machine, 800, 600, bitsPerPixel);
}

void SetVesaMode(VideoState& video, Machine& machine, int16_t width, int16_t height, int16_t& bitsPerPixel) {
    if (DetectVesa(video, machine) == 0) {
        LeaveGraphicsMode(video, machine);
        // The message waits for a key here; the program prints it as it ends.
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
    const uint32_t signature = uint32_t{info[0]} | uint32_t{info[1]} << 8 | uint32_t{info[2]} << 16 |
                               uint32_t{info[3]} << 24;
    // Any signature below the preset counts as present, so "VESA" does and an untouched block
    // does not; the query's status is never looked at.
    return signature < kPresetSignature ? int16_t{-1} : int16_t{0};
}

void LeaveGraphicsMode(VideoState& video, Machine& machine) {
    RemoveMouseHandler(video, machine);
    machine.LeaveGraphics();
}

}  // namespace vyrex
