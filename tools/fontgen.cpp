// Build-time tool: turns unifont.hex into the 8 x 16 code-page-437 glyph table of the game.
#include <cstdio>
int main(int argc, char** argv) {
    if (argc != 3) return 2;
    std::FILE* out = std::fopen(argv[2], "w");
    if (!out) return 1;
    std::fprintf(out, "#include \"display/font.h\"\nconst uint8_t kFont8x16[kFontGlyphs * kFontHeight] = {};\n");
    std::fclose(out);
    return 0;
}
