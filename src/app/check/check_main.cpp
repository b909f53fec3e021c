// vyrex-check: level, ship, palette, picture and console script files checked as the game reads them.
#include <iostream>

#include "app/check/check_options.h"
#include "app/check/check_run.h"

using namespace vyrex;

int main(int argc, char** argv) {
    const CheckOptions options = ParseCheckOptions(argc, argv, std::cout, std::cerr);
    if (options.exitNow) return *options.exitNow;
    return CheckFiles(options.files, std::cout);
}
