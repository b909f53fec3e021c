// The WebAssembly build's PNG and GIF writers: Debian has no WebAssembly libpng or giflib, so they refuse, naming why.
#include "app/common/gif_stream.h"
#include "app/common/png_picture.h"
#include "shell/runtime_fault.h"

namespace {

constexpr const char* kNoPng = "this WebAssembly build has no libpng; a shot to a .bmp name works";
constexpr const char* kNoGif = "this WebAssembly build has no giflib";

}  // namespace

std::string PngBytes(const PagePicture&) { throw RuntimeFault("Cannot make the PNG picture", kNoPng); }

// The staged file is given up as the refusal unwinds it: the file's place is left as it was.
GifStream::GifStream(const std::string& path, Placing placing) : file_(path, placing) {
    throw RuntimeFault("Cannot write " + path, kNoGif);
}
GifStream::~GifStream() = default;
void GifStream::PutScreen(int, int, const ColourTable&) { throw RuntimeFault("Cannot write " + path(), kNoGif); }
void GifStream::PutFrame(const PagePicture&, const PictureRect&, bool, uint16_t) {
    throw RuntimeFault("Cannot write " + path(), kNoGif);
}
std::string GifStream::Finish() { throw RuntimeFault("Cannot write " + path(), kNoGif); }
