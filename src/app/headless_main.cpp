// vyrex-headless: the real game on the memory platform, driven by an input script.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "app/common/runner.h"

namespace {

int Usage() {
    std::cerr << "usage: vyrex-headless [--timedemo] SCRIPT   (SCRIPT a file, or - for standard input)\n";
    return kExitMalformedScript;
}

}  // namespace

int main(int argc, char** argv) {
    bool timedemo = false;
    int next = 1;
    if (next < argc && std::strcmp(argv[next], "--timedemo") == 0) {
        timedemo = true;
        ++next;
    }
    if (argc - next != 1) return Usage();
    const std::string path = argv[next];
    if (path == "-") return RunHeadless(std::cin, timedemo, std::cout, std::cerr);
    std::ifstream script(path, std::ios::binary);
    // A folder opens as a stream that reads nothing, which would pass for an empty script.
    if (!script || std::filesystem::is_directory(path)) {
        std::cerr << "cannot open the script " << path << '\n';
        return kExitMalformedScript;
    }
    return RunHeadless(script, timedemo, std::cout, std::cerr);
}
