// vyrex-check's reading of the start-up picture, console.bmp, as start-up walks through it.
#pragma once
#include <string>

#include "app/check/findings.h"

namespace vyrex {

// Start-up never shows the picture and goes on whatever it holds, so there are only warnings:
// for a file that is not the 8-bit BMP, 320 wide, whose rows start-up walks through.
Findings CheckPictureFile(const std::string& path);

}  // namespace vyrex
