// Fuzz target: arbitrary bytes as console.bmp, walked through at start-up and never changed.
#include <fstream>
#include <sstream>

#include "fuzz_support.h"
#include "images/startup_picture.h"

namespace vyrex {

namespace {

std::string Contents(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EnterFuzzFolder(false);
    const std::string_view bytes = AsText(data, size);
    WriteFuzzFile("console.bmp", bytes);
    FuzzGame game;
    ReadStartupPicture(game.g(), "console.bmp");
    game.g().files.startupPicture.close();
    // The picture is only read: whatever it holds, it is left byte for byte.
    if (Contents("console.bmp") != bytes) __builtin_trap();
    return 0;
}

}  // namespace vyrex
