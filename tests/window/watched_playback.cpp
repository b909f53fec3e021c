// vyrex --play's window as the tests watch it: every page it shows and when, beside the pages a headless replay gives.
#include "watched_playback.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/shown_colours.h"
#include "support/picture_decoding.h"

namespace vyrex {

namespace {

std::string ShotName(int number) {
    std::string name = "p";
    name += std::to_string(number);
    return name + ".bmp";
}

}  // namespace

// Splits each "frames N" into N single frames, each followed by a numbered shot, and passes other
// lines through. Numbering runs on across the script: "frames 2" and then "frames 1" give p0.bmp,
// p1.bmp and p2.bmp. The shots are read back in that order.
std::vector<Pixels> HeadlessPages(const std::string& script) {
    std::istringstream lines(script);
    std::ostringstream expanded;
    int shots = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("frames ", 0) != 0) {
            expanded << line << "\n";
            continue;
        }
        for (int n = std::stoi(line.substr(7)); n > 0; --n) expanded << "frames 1\nshot " << ShotName(shots++) << "\n";
    }
    // The unnamed stream closes at the end of this statement, so the script is complete on disk
    // before the headless program opens it.
    std::ofstream("expanded.txt") << expanded.str();
    EXPECT_EQ(std::system((std::string(VYREX_HEADLESS) + " expanded.txt").c_str()), 0);
    std::vector<Pixels> pages;
    for (int i = 0; i < shots; ++i) {
        std::ifstream in(ShotName(i), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const PagePicture page = DecodeBmp(bytes.str());
        const auto colours = ShownColours(page.colours);
        Pixels pixels(page.pixels.size());
        for (size_t p = 0; p < pixels.size(); ++p) pixels[p] = colours[page.pixels[p]];
        pages.push_back(std::move(pixels));
    }
    return pages;
}

}  // namespace vyrex
