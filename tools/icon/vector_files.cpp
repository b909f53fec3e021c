// The icon as text files: the scalable SVG and the window icon's pixels as a C++ header.
#include "vector_files.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace vyrex {

namespace {

constexpr int kSvgSide = 512;

std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

std::string Hex(std::array<uint8_t, 3> rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb[0], rgb[1], rgb[2]);
    return text;
}

}  // namespace

std::string IconSvg(const IconDesign& design) {
    std::ostringstream out;
    const std::string side = std::to_string(kSvgSide);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << side << "\" height=\"" << side << "\" viewBox=\"0 0 "
        << side << ' ' << side << "\">\n"
        << "  <rect width=\"" << side << "\" height=\"" << side << "\" rx=\"" << Number(kCornerRadius * kSvgSide)
        << "\" fill=\"" << Hex(design.tile) << "\"/>\n"
        << "  <g fill=\"none\" stroke-width=\"" << Number(StrokeWidth(kSvgSide) * kSvgSide)
        << "\" stroke-linecap=\"round\">\n";
    for (const IconStroke& s : design.strokes)
        out << "    <line x1=\"" << Number(s.x1 * kSvgSide) << "\" y1=\"" << Number(s.y1 * kSvgSide) << "\" x2=\""
            << Number(s.x2 * kSvgSide) << "\" y2=\"" << Number(s.y2 * kSvgSide) << "\" stroke=\"" << Hex(s.rgb)
            << "\"/>\n";
    out << "  </g>\n</svg>\n";
    return out.str();
}

std::string WindowIconHeader(const std::vector<uint8_t>& rgba, int side) {
    std::ostringstream out;
    out << "// The window icon, " << side << " x " << side
        << " RGBA bytes, made by vyrex_icongen with the desktop icons; do not edit.\n"
        << "#pragma once\n#include <cstdint>\n\n"
        << "inline constexpr int kWindowIconSide = " << side << ";\n"
        << "inline constexpr uint8_t kWindowIconRgba[" << rgba.size() << "] = {";
    for (size_t i = 0; i < rgba.size(); ++i) out << (i % 16 == 0 ? "\n   " : "") << ' ' << int(rgba[i]) << ',';
    out << "\n};\n";
    return out.str();
}

bool WriteTextFile(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

}  // namespace vyrex
