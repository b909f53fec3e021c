// A page as a PNG in the WebAssembly build: Debian has no WebAssembly libpng, so it refuses, naming why.
#include "app/runner/png_picture.h"

#include "fault/runtime_fault.h"

namespace vyrex {

// Decided: refused with the reason, so a shot to a .png name stops the run while .bmp shots work.
std::string PngBytes(const PagePicture&) {
    throw RuntimeFault("Cannot make the PNG picture",
                       "this WebAssembly build has no libpng; a shot to a .bmp name works");
}

}  // namespace vyrex
