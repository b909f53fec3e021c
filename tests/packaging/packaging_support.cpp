// Helpers of the packaging tests: running a program, reading files and PNG pictures.
#include "packaging_support.h"

#include <png.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace vyrex {

// Runs programs through the shell and reads files back whole for the tests to compare. Each run
// overwrites command.out and command.err in the current folder, and their contents are copied into
// the result before it returns.
ProgramRun RunCommand(const std::string& commandLine) {
    // The parentheses make the redirections cover the whole line, even several commands joined
    // together.
    const int raw = std::system(("(" + commandLine + ") > command.out 2> command.err").c_str());
    ProgramRun run;
    // A shell that did not exit normally, or could not be started, gives -1.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadText("command.out");
    run.err = ReadText("command.err");
    return run;
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

RgbaPicture ReadPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    RgbaPicture picture;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return picture;
    // Set before the size is taken, since PNG_IMAGE_SIZE depends on the format: 64 by 64 pixels at
    // four bytes each need 16384 bytes.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    // The picture is filled only after a full decode, so a damaged file still gives width 0.
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        picture.width = static_cast<int>(image.width);
        picture.height = static_cast<int>(image.height);
        picture.rgba = std::move(pixels);
    }
    png_image_free(&image);
    return picture;
}

}  // namespace vyrex
