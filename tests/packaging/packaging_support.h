// Helpers of the packaging tests: running a program, reading files and PNG pictures.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vyrex {

struct ProgramRun {
    int status = -1;
    std::string out, err;
};

// Runs a shell command line in the current folder, with its output kept.
ProgramRun RunCommand(const std::string& commandLine);

std::string ReadText(const std::string& path);

struct RgbaPicture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // straight alpha, rows top to bottom
};

// Empty (width 0) when the file is not a PNG libpng can read.
RgbaPicture ReadPng(const std::string& path);

}  // namespace vyrex
