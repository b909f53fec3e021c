// vyrex-headless: the real game on the memory platform, driven by an input script.
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "app/runner/headless_usage.h"
#include "app/runner/runner.h"
#include "app/shipped_data.h"
#include "fault/message_text.h"
#include "fault/runtime_fault.h"
#include "files/temp_files.h"

using namespace vyrex;

namespace fs = std::filesystem;

namespace {

int UsageError() {
    std::cerr << "usage: vyrex-headless [--timedemo] [--faults] SCRIPT   (SCRIPT a file, or - for standard input)\n"
                 "Try 'vyrex-headless --help' for more information.\n";
    return kExitMalformedScript;
}

// The installed game's data, found from this program's own folder as the window program finds
// it; the WebAssembly build, run by node, has no folder of its own.
std::optional<fs::path> ShippedData() {
#ifdef __EMSCRIPTEN__
    return std::nullopt;
#else
    return FindShippedDataOfThisProgram();
#endif
}

// Decided: said after start-up's "File not found": the game reads its data where it runs, not where the
// program lies, so the player is told which folder that was and where the data is to be had.
std::string MissingFileAdvice(const std::string& file) {
    std::error_code ec;
    const std::string here = fs::current_path(ec).string();
    const std::optional<fs::path> shipped = ShippedData();
    return "vyrex-headless: " + file + " is not in " + here +
           ", the folder it runs the game in; start it in a folder that holds the game's data (" + kLevelFileName +
           " and the files beside it), or copy the data there from " +
           (shipped ? shipped->string() : std::string("the folder the game came with")) + ".";
}

}  // namespace

int main(int argc, char** argv) {
    // Mended: a file-size limit (ulimit -f) then fails the write as a full disk does, instead of ending
    // the program.
    std::signal(SIGXFSZ, SIG_IGN);
    HeadlessOptions options;
    options.missingFileAdvice = MissingFileAdvice;
    int next = 1;
    for (; next < argc; ++next) {
        const std::string arg = argv[next];
        if (arg == "--help" || arg == "-h") {
            std::cout << HeadlessUsage();
            return kExitDone;
        }
        if (arg == "--version") {
            std::cout << "vyrex-headless " << VYREX_VERSION << "\n";
            return kExitDone;
        }
        if (arg == "--timedemo") options.timedemo = true;
        else if (arg == "--faults") options.faults = true;
        else break;
    }
    if (argc - next != 1) return UsageError();
    // A writer killed in an earlier run may have left its temporary file here.
    RemoveStaleTemporaryFiles(".");
    const std::string path = argv[next];
    if (path == "-") return RunHeadless(std::cin, options, std::cout, std::cerr);
    errno = 0;
    std::ifstream script(path, std::ios::binary);
    const int error = errno;
    // Decided: a folder opens as a stream that reads nothing, which would pass for an empty script.
    std::error_code ec;
    if (!script || fs::is_directory(path, ec)) {
        const std::string why = script ? "it is a folder" : SystemMessage(error);
        std::cerr << "cannot open the script " << EscapedText(path) << (why.empty() ? "" : ": " + why) << '\n';
        return kExitMalformedScript;
    }
    return RunHeadless(script, options, std::cout, std::cerr);
}
