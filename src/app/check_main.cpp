// vyrex-check: level, ship, palette, picture and console script files checked as the game reads them; a level drawn or packed, a recording told.
#include <iostream>

#include "app/check/check_options.h"
#include "app/check/check_run.h"
#include "app/check/level_pack.h"
#include "app/check/level_picture.h"
#include "app/check/recording_info.h"
#include "app/shipped_data.h"

using namespace vyrex;

int main(int argc, char** argv) {
    const CheckOptions options = ParseCheckOptions(argc, argv, std::cout, std::cerr);
    if (options.exitNow) return *options.exitNow;
    if (options.picture) return DrawLevelPicture(*options.picture, FindShippedDataOfThisProgram(), std::cout);
    if (options.info) return PrintRecordingInfo(*options.info, std::cout);
    if (options.pack) return PackLevel(*options.pack, std::cout, std::cerr);
    return CheckFiles(options.files, std::cout);
}
