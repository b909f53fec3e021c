// Fuzz target: arbitrary bytes as the window program's vyrex.ini, read as at start and written back
// as at exit: what is read must read back the same from what is written, every line left out
// must be one clean line, and the file written back must keep every line it does not rewrite.
#include <string>

#include "app/window/settings_file.h"
#include "fuzz_support.h"

namespace vyrex {

namespace {

bool Clean(const std::string& line) {
    for (const char c : line) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 32 || code == 127) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EnterFuzzFolder(false);
    WriteFuzzFile("vyrex.ini", AsText(data, size));
    const SettingsRead read = ReadSettings("vyrex.ini");
    using Status = SettingsRead::Status;
    if (read.status == Status::Missing) __builtin_trap();
    // Only a file larger than any settings file is not read.
    if (read.status == Status::Unreadable) {
        if (size <= (size_t{1} << 20)) __builtin_trap();
        return 0;
    }
    if ((read.status == Status::RefusedInPart) == read.problems.empty()) __builtin_trap();
    for (const std::string& problem : read.problems) {
        if (problem.empty() || !Clean(problem)) __builtin_trap();
    }
    WindowSettings changed = read.settings;
    changed.fps = changed.fps == 30 ? 31 : 30;
    for (const WindowSettings& written : {read.settings, changed}) {
        WriteSettings("again.ini", read, written);
        const SettingsRead again = ReadSettings("again.ini");
        if (again.status == Status::Unreadable || !(again.settings == written)) __builtin_trap();
        // Written back, a file refuses no more lines than it did.
        if (again.problems.size() > read.problems.size()) __builtin_trap();
    }
    return 0;
}

}  // namespace vyrex
