// The animated GIF format through giflib: the screen, endless looping, frames, the trailer.
#include "app/runner/gif_stream.h"

#include <gif_lib.h>
#include <array>
#include <optional>
#include <vector>

#include "fault/runtime_fault.h"

namespace vyrex {

namespace {

struct ColourMap {
    explicit ColourMap(const ColourTable& table) {
        std::array<GifColorType, 256> colours{};
        for (size_t i = 0; i < table.size(); ++i)
            colours[i] = {StoredLevel(table[i][0]), StoredLevel(table[i][1]), StoredLevel(table[i][2])};
        map = GifMakeMapObject(256, colours.data());
        if (!map) throw RuntimeFault("Cannot make the GIF picture", "out of memory");
    }
    ~ColourMap() { GifFreeMapObject(map); }
    ColourMap(const ColourMap&) = delete;
    ColourMap& operator=(const ColourMap&) = delete;
    ColorMapObject* map;
};

std::string Reason(int error) {
    const char* text = GifErrorString(error);
    return text ? text : "GIF error " + std::to_string(error);
}

}  // namespace

// Mended: through the writer of every file, so a capture killed before its end leaves no file of its own.
GifStream::GifStream(const std::string& path, Placing placing, Reach reach)
    : file_(path, placing, Staging::UnnamedWherePossible, reach) {
    // giflib calls back from C: a failed write is noted here and turned into a fault after.
    const OutputFunc write = [](GifFileType* gif, const GifByteType* bytes, int length) -> int {
        auto* self = static_cast<GifStream*>(gif->UserData);
        if (self->failed_) return 0;
        try {
            self->file_.Append({reinterpret_cast<const char*>(bytes), static_cast<size_t>(length)});
        } catch (const RuntimeFault& fault) {
            self->failed_ = true;
            self->failure_ = fault.detail;
            return 0;
        }
        return length;
    };
    int error = 0;
    gif_ = EGifOpen(this, write, &error);
    if (!gif_) throw RuntimeFault("Cannot write " + path, Reason(error));
    EGifSetGifVersion(gif_, true);
}

GifStream::~GifStream() {
    if (!gif_) return;
    // An unfinished capture is given up: nothing more reaches its file.
    failed_ = true;
    EGifCloseFile(gif_, nullptr);
}

void GifStream::Check(int result) {
    if (failed_) throw RuntimeFault("Cannot write " + file_.path(), failure_);
    if (result != GIF_OK) throw RuntimeFault("Cannot write " + file_.path(), Reason(gif_->Error));
}

void GifStream::PutScreen(int width, int height, const ColourTable& global) {
    const ColourMap map(global);
    Check(EGifPutScreenDesc(gif_, width, height, 8, 0, map.map));
    PutLooping();
}

// Players share clips that play over and over, as browsers show them.
void GifStream::PutLooping() {
    static const GifByteType kName[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    static const GifByteType kForever[] = {1, 0, 0};
    Check(EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE));
    Check(EGifPutExtensionBlock(gif_, sizeof kName, kName));
    Check(EGifPutExtensionBlock(gif_, sizeof kForever, kForever));
    Check(EGifPutExtensionTrailer(gif_));
}

void GifStream::PutFrame(const PagePicture& page, const PictureRect& rect, bool localColours, uint16_t delay) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.DelayTime = delay;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    Check(EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension));
    std::optional<ColourMap> local;
    if (localColours) local.emplace(page.colours);
    // giflib 5.2 forgets, without freeing it, its copy of the last frame's own table when the
    // next frame has none; freed here, it cannot leak.
    if (!localColours && gif_->Image.ColorMap) {
        GifFreeMapObject(gif_->Image.ColorMap);
        gif_->Image.ColorMap = nullptr;
    }
    Check(EGifPutImageDesc(gif_, rect.left, rect.top, rect.width, rect.height, false, local ? local->map : nullptr));
    // giflib takes a row it may change, so each row is handed over as a copy.
    std::vector<GifPixelType> row(static_cast<size_t>(rect.width));
    for (int y = rect.top; y < rect.top + rect.height; ++y) {
        const uint8_t* from = page.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(page.width);
        row.assign(from + rect.left, from + rect.left + rect.width);
        Check(EGifPutLine(gif_, row.data(), rect.width));
    }
}

std::string GifStream::Finish() {
    int error = 0;
    const int result = EGifCloseFile(gif_, &error);
    gif_ = nullptr;
    if (failed_) throw RuntimeFault("Cannot write " + file_.path(), failure_);
    if (result != GIF_OK) throw RuntimeFault("Cannot write " + file_.path(), Reason(error));
    return file_.Place();
}

}  // namespace vyrex
