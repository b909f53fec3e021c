// Fuzz target: arbitrary bytes as the window program's vyrex.ini, read as at start; what is read
// must be written and read back the same, and a refusal must be one clean line with the defaults.
#include <string>

#include "app/window/settings_file.h"
#include "fuzz_support.h"

namespace vyrex {

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EnterFuzzFolder(false);
    WriteFuzzFile("vyrex.ini", AsText(data, size));
    const SettingsRead read = ReadSettings("vyrex.ini");
    if (read.status == SettingsRead::Status::Missing) __builtin_trap();
    if (read.status == SettingsRead::Status::Broken) {
        if (!(read.settings == WindowSettings{}) || read.problem.empty()) __builtin_trap();
        for (const char c : read.problem) {
            const auto code = static_cast<unsigned char>(c);
            if (code < 32 || code == 127) __builtin_trap();
        }
        return 0;
    }
    WriteSettings("again.ini", read.settings);
    const SettingsRead again = ReadSettings("again.ini");
    if (again.status != SettingsRead::Status::Read || !(again.settings == read.settings)) __builtin_trap();
    return 0;
}

}  // namespace vyrex
