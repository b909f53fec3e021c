// The window program's options for levels of one's own: --level NAME|PATH and --watch.
#include "app/window/level_options.h"

#include <CLI/CLI.hpp>

namespace vyrex {

void DescribeLevelOptions(CLI::App& app, LevelGiven& given) {
    app.add_option("--level", given.level,
                   "play the level NAME of levels/ in the play folder, or the level folder or .3dl file at PATH")
        ->type_name("NAME|PATH");
    app.add_flag("--watch", given.watch, "with --level: start the level afresh each time its files change");
}

std::string LevelContradiction(const CLI::App& app, const LevelGiven& given) {
    if (given.watch && !app.count("--level")) return "--watch goes with --level NAME";
    // Decided: a recording holds one flight on one level, so it is not watched.
    if (given.watch && app.count("--record")) return "--watch and --record exclude each other";
    if (given.watch && app.count("--play")) return "--watch and --play exclude each other";
    return {};
}

}  // namespace vyrex
