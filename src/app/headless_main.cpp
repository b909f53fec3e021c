// vyrex-headless: the real game on the memory platform, driven by an input script.
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "app/runner/headless_usage.h"
#include "app/runner/runner.h"
#include "files/temp_files.h"

using namespace vyrex;

namespace {

int UsageError() {
    std::cerr << "usage: vyrex-headless [--timedemo] [--faults] SCRIPT   (SCRIPT a file, or - for standard input)\n"
                 "Try 'vyrex-headless --help' for more information.\n";
    return kExitMalformedScript;
}

}  // namespace

int main(int argc, char** argv) {
    // A file-size limit (ulimit -f) then fails the write as a full disk does, instead of ending
    // the program.
    std::signal(SIGXFSZ, SIG_IGN);
    HeadlessOptions options;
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
    std::ifstream script(path, std::ios::binary);
    // A folder opens as a stream that reads nothing, which would pass for an empty script.
    if (!script || std::filesystem::is_directory(path)) {
        std::cerr << "cannot open the script " << path << '\n';
        return kExitMalformedScript;
    }
    return RunHeadless(script, options, std::cout, std::cerr);
}
