// A page as an 8-bit paletted PNG: its colour indexes as they are and its whole colour table.
#pragma once
#include <string>

#include "app/runner/page_picture.h"

namespace vyrex {

// The bytes of the PNG file; throws RuntimeFault when the picture cannot be encoded.
std::string PngBytes(const PagePicture& page);

}  // namespace vyrex
