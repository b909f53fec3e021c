// Writing an RGBA picture as a PNG file with libpng.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vyrex {

// Straight RGBA, rows top to bottom; false when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace vyrex
