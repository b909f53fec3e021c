// Build-time tool: turns unifont.hex into the 8 x 16 code-page-437 glyph table of the game.
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

constexpr int kGlyphs = 256;
constexpr int kRows = 16;
constexpr int kNarrowHexDigits = kRows * 2;  // 8 pixels a row, two hex digits
constexpr uint8_t kFullBlockCode = 219;

// The character each code of the PC's code page 437 shows, as a Unicode code point; the
// control codes 1-31 and 127 show their graphic forms. 0 has none: the PC drew it blank.
constexpr std::array<uint32_t, kGlyphs> kCodePage437 = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047, 0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067, 0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077, 0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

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
        << "#include \"display/font.h\"\n\n"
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
    out << "};\n";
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
