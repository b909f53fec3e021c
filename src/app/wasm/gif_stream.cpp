// The animated GIF format in the WebAssembly build: Debian has no WebAssembly giflib, so it refuses, naming why.
#include "app/runner/gif_stream.h"

#include "fault/runtime_fault.h"

namespace vyrex {

namespace {

constexpr const char* kNoGif = "this WebAssembly build has no giflib";

}  // namespace

// The staged file is given up as the refusal unwinds it: the file's place is left as it was.
GifStream::GifStream(const std::string& path, Placing placing, Reach reach)
    : file_(path, placing, Staging::UnnamedWherePossible, reach) {
    throw RuntimeFault("Cannot write " + path, kNoGif);
}
GifStream::~GifStream() = default;
void GifStream::PutScreen(int, int, const ColourTable&) { throw RuntimeFault("Cannot write " + path(), kNoGif); }
void GifStream::PutFrame(const PagePicture&, const PictureRect&, bool, uint16_t) {
    throw RuntimeFault("Cannot write " + path(), kNoGif);
}
std::string GifStream::Finish() { throw RuntimeFault("Cannot write " + path(), kNoGif); }

}  // namespace vyrex
