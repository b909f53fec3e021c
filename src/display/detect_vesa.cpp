// The presence test of the video BIOS extensions: the signature the controller query leaves.
#include "display/modes.h"
#include "display/video_state.h"
#include "platform/machine.h"

namespace {

// "ASEV", the bytes preset in vbeInfo, read as a little-endian number.
constexpr uint32_t kPresetSignature = 0x56455341;

}  // namespace

int16_t DetectVesa(VideoState& video, Machine& machine) {
    auto& info = video.vbeInfo;
    machine.QueryController(info);
    const uint32_t signature = uint32_t{info[0]} | uint32_t{info[1]} << 8 | uint32_t{info[2]} << 16 |
                               uint32_t{info[3]} << 24;
    // Any signature below the preset counts as present, so "VESA" does and an untouched block
    // does not; the query's status is never looked at.
    return signature < kPresetSignature ? int16_t{-1} : int16_t{0};
}
