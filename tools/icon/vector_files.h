// The icon as text files: the scalable SVG and the window icon's pixels as a C++ header.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "icon_picture.h"

namespace vyrex {

// The tile and every stroke as SVG shapes, drawn as the PNGs are at 512 pixels.
std::string IconSvg(const IconDesign& design);

// A header holding side x side RGBA bytes for the window program to hand to its window.
std::string WindowIconHeader(const std::vector<uint8_t>& rgba, int side);

// Writes text whole or not at all; false when the file cannot be written.
bool WriteTextFile(const std::string& path, const std::string& text);

}  // namespace vyrex
