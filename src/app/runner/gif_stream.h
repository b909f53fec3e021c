// The animated GIF format through giflib: the screen, endless looping, frames, the trailer.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "app/runner/page_picture.h"
#include "files/staged_file.h"

struct GifFileType;

namespace vyrex {

// A part of a picture, in pixels.
struct PictureRect {
    int left = 0, top = 0, width = 0, height = 0;
};

// Written straight to a staged file, so a long capture never sits in memory and the file's
// place holds the whole GIF or what it held before. Every failure throws RuntimeFault.
class GifStream {
public:
    GifStream(const std::string& path, Placing placing, Reach reach = Reach::Anywhere);
    ~GifStream();
    GifStream(const GifStream&) = delete;
    GifStream& operator=(const GifStream&) = delete;

    // Once, first: the screen size, the global colour table and the looping.
    void PutScreen(int width, int height, const ColourTable& global);
    // rect of page, shown for delay hundredths of a second over what was there; with
    // localColours the frame carries page's colour table instead of using the global one.
    void PutFrame(const PagePicture& page, const PictureRect& rect, bool localColours, uint16_t delay);
    // The trailer, and the file put in its place, whose name it gives.
    std::string Finish();

    const std::string& path() const { return file_.path(); }

private:
    void Check(int result);
    void PutLooping();

    StagedFile file_;
    GifFileType* gif_ = nullptr;
    bool failed_ = false;  // a write of the staged file failed inside giflib
    std::string failure_;
};

}  // namespace vyrex
