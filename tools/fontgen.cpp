// Build-time tool: turns unifont.hex into the 8 x 16 code-page-437 glyph table of the game.
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/code_page_437.h"

using namespace vyrex;

namespace {

constexpr int kGlyphs = 256;
constexpr int kRows = 16;
constexpr int kNarrowHexDigits = kRows * 2;  // 8 pixels a row, two hex digits
constexpr uint8_t kFullBlockCode = 219;

using Glyph = std::array<uint8_t, kRows>;

// Codes the PC showed as empty cells, whatever the source font draws for them.
bool IsBlankCode(int code) { return code == 0 || code == 32 || code == 255; }

// Every line "XXXX:HEX" of the file, by code point.
bool ReadHexFont(const char* path, std::map<uint32_t, std::string>& glyphs) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        const size_t colon = line.find(':');
        if (colon == std::string::npos || colon == 0) continue;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        glyphs[static_cast<uint32_t>(std::stoul(line.substr(0, colon), nullptr, 16))] = line.substr(colon + 1);
    }
    return true;
}

bool ParseNarrowGlyph(const std::string& hex, Glyph& glyph) {
    if (hex.size() != kNarrowHexDigits) return false;
    for (int row = 0; row < kRows; ++row) {
        const std::string digits = hex.substr(static_cast<size_t>(row) * 2, 2);
        if (digits.find_first_not_of("0123456789ABCDEFabcdef") != std::string::npos) return false;
        glyph[static_cast<size_t>(row)] = static_cast<uint8_t>(std::stoul(digits, nullptr, 16));
    }
    return true;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "vyrex_fontgen: %s\n", message.c_str());
    return 1;
}

std::string CodeName(int code, uint32_t codePoint) {
    char text[48];
    std::snprintf(text, sizeof text, "code %d (U+%04X)", code, static_cast<unsigned>(codePoint));
    return text;
}

std::string TableSource(const std::array<Glyph, kGlyphs>& glyphs) {
    std::ostringstream out;
    out << "// The 8 x 16 code-page-437 glyphs, made by vyrex_fontgen from unifont.hex; do not edit.\n"
        << "#include \"platform/rom_font.h\"\n\n"
        << "namespace vyrex {\n\n"
        << "const uint8_t kFont8x16[kFontGlyphs * kFontHeight] = {\n";
    for (int code = 0; code < kGlyphs; ++code) {
        out << "   ";
        for (const uint8_t row : glyphs[static_cast<size_t>(code)]) {
            char byte[8];
            std::snprintf(byte, sizeof byte, " 0x%02X,", row);
            out << byte;
        }
        out << "  // " << code << "\n";
    }
    out << "};\n\n}  // namespace vyrex\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fail("usage: vyrex_fontgen UNIFONT_HEX OUT_CPP");
    std::map<uint32_t, std::string> source;
    if (!ReadHexFont(argv[1], source)) return Fail(std::string("cannot read ") + argv[1]);
    std::array<Glyph, kGlyphs> glyphs{};
    for (int code = 0; code < kGlyphs; ++code) {
        if (IsBlankCode(code)) continue;
        const uint32_t codePoint = kCodePage437[static_cast<size_t>(code)];
        const auto found = source.find(codePoint);
        if (found == source.end()) return Fail("no glyph for " + CodeName(code, codePoint) + " in " + argv[1]);
        if (!ParseNarrowGlyph(found->second, glyphs[static_cast<size_t>(code)]))
            return Fail("the glyph for " + CodeName(code, codePoint) + " is not 8 x 16 pixels");
    }
    for (const uint8_t row : glyphs[kFullBlockCode])
        if (row != 0xFF) return Fail("the glyph for code 219 is not the full block");
    // Written whole or not at all, so a failed run leaves no half table for the build to take.
    const std::string temporary = std::string(argv[2]) + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << TableSource(glyphs);
        if (!out.flush()) return Fail(std::string("cannot write ") + temporary);
    }
    if (std::rename(temporary.c_str(), argv[2]) != 0) return Fail(std::string("cannot write ") + argv[2]);
    return 0;
}
