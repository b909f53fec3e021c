// The kinds of file vyrex-check reads, told by a file's name or named on the command line.
#include "app/check/file_kind.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>

namespace vyrex {

namespace {

struct KindName {
    std::string_view word;
    FileKind kind;
};

constexpr std::array<KindName, 5> kKindWords{{
    {"level", FileKind::Level},
    {"ship", FileKind::Ship},
    {"palette", FileKind::Palette},
    {"picture", FileKind::Picture},
    {"script", FileKind::Script},
}};

// The name the game gives its ship model file; every other line file is taken for a level.
constexpr std::string_view kShipFileName = "nship.3dl";

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

std::optional<FileKind> KindFromName(const std::string& path) {
    const std::filesystem::path name = std::filesystem::path(path).filename();
    const std::string extension = Lower(name.extension().string());
    if (extension == ".3dl") return Lower(name.string()) == kShipFileName ? FileKind::Ship : FileKind::Level;
    if (extension == ".pal") return FileKind::Palette;
    if (extension == ".bmp") return FileKind::Picture;
    if (extension == ".txt") return FileKind::Script;
    return std::nullopt;
}

std::optional<FileKind> KindFromWord(std::string_view word) {
    for (const KindName& k : kKindWords)
        if (k.word == word) return k.kind;
    return std::nullopt;
}

std::string KindWords() {
    std::string words;
    for (const KindName& k : kKindWords) words += (words.empty() ? "" : ", ") + std::string(k.word);
    return words;
}

}  // namespace vyrex
