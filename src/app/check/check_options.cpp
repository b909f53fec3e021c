// vyrex-check's command line: the files and their kind, --help and --version, a usage error's status 2.
#include "app/check/check_options.h"

#include <CLI/CLI.hpp>
#include <filesystem>

#include "fault/message_text.h"

namespace vyrex {

namespace {

// CLI11 prints this after the option list in --help. It repeats rules kept elsewhere, the names
// KindFromName knows and the kCheck status values, so a change to either has to be made here too.
constexpr const char* kFooter =
    "A file's kind comes from its name: nship.3dl is the ship model, any other .3dl a\n"
    "level, .pal a palette, .bmp the start-up picture, .txt a console script.\n"
    "Each fault is shown as FILE:LINE:COLUMN: error: ... with the line and a caret under\n"
    "it. The status is 0 when no file has an error (warnings allowed), 1 when one has,\n"
    "2 for a usage error. docs/levels.md (levels.md.gz in the installed documents)\n"
    "describes the files.\n"
    "--picture checks LEVEL (a .3dl file, or a folder holding level.3dl) with the\n"
    "pal256.pal and nship.3dl beside it, the shipped ones where it has none, and\n"
    "writes a PNG: the level from above, with the start, beside the game's first frame.\n"
    "--info prints a recording's header lines, its length and its frames.\n"
    "--pack FOLDER checks the level in FOLDER (a folder holding level.3dl) and writes\n"
    "its own files into NAME.zip here, NAME being the folder's name, for another player\n"
    "to drop onto the game's window; a level start-up would refuse is not packed.";

// What CLI11 writes into while parsing. The options are bound to these fields by reference, so the
// struct has to outlive app.parse. An empty string here does not tell an option left out from one
// given an empty value, which is why the code below asks app.count instead.
struct Given {
    std::vector<std::string> files;
    std::string kind;
    std::vector<std::string> picture;
    std::string info;
    std::string pack;
    bool version = false;
};

CheckOptions ExitWith(int status) {
    CheckOptions o;
    o.exitNow = status;
    return o;
}

// The problem may carry bytes straight from the command line, so it is escaped before it reaches
// the terminal. The caller returns the result as it is: exitNow is set and there are no files to
// check.
CheckOptions UsageError(std::ostream& err, const std::string& problem) {
    err << "vyrex-check: " << EscapedText(problem) << "\nTry 'vyrex-check --help' for more information.\n";
    return ExitWith(kCheckUsageError);
}

bool IsLevelFile(const std::string& path) { return KindFromName(path) == FileKind::Level; }

// --picture and --info, each alone.
CheckOptions OtherWork(const CLI::App& app, const Given& given, std::ostream& err) {
    // Files and --kind mean something only to plain checking, so they are refused here rather than
    // silently ignored.
    if (!given.files.empty() || app.count("--kind"))
        return UsageError(err, "--picture and --info take no files to check and no --kind");
    if (app.count("--picture") && app.count("--info")) return UsageError(err, "--picture and --info go one at a time");
    CheckOptions options;
    if (app.count("--info")) {
        options.info = given.info;
        return options;
    }
    // Both elements are there: type_size(2) with expected(1) makes the parse fail unless --picture
    // has its two values, and the --info case has already returned.
    const std::string& picture = given.picture[0];
    const std::string& level = given.picture[1];
    // Decided: the picture's name must end in .png, so a level and its picture given the wrong way
    // round never overwrite the level.
    if (!picture.ends_with(".png"))
        return UsageError(err,
                          "the picture " + Quoted(picture) + " is a PNG: give it a name ending in .png, then LEVEL");
    // A .3dl name is accepted without looking at the disk, so a missing level is not noticed here.
    // nship.3dl is a Ship by name and is refused unless it is a folder. With ec, a path that
    // cannot be examined counts as no folder instead of throwing.
    std::error_code ec;
    if (!IsLevelFile(level) && !std::filesystem::is_directory(level, ec))
        return UsageError(err, Quoted(level) + " is no level: give a .3dl file or a folder holding level.3dl");
    options.picture = PictureRequest{picture, level};
    return options;
}

}  // namespace

CheckOptions ParseCheckOptions(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app(
        "Check Vyrex Flight 3d's level, ship, palette, picture and console script files\n"
        "as the game reads them, without running it.",
        "vyrex-check");
    // Declared before the options that refer to it, and read only after a parse that succeeded.
    Given given;
    app.add_option("files", given.files, "the files to check")->type_name("FILE");
    app.add_option("--kind", given.kind, "read every FILE as this kind: " + KindWords())->type_name("KIND");
    app.add_option("--picture", given.picture, "draw LEVEL from above and from its start into FILE.png")
        ->type_size(2)
        ->expected(1)
        ->type_name("FILE.png LEVEL");
    app.add_option("--info", given.info, "print what a recording says of itself, its length and frames")
        ->type_name("FILE.vxs");
    app.add_option("--pack", given.pack, "write the level in FOLDER into a zip of its name")->type_name("FOLDER");
    app.add_flag("--version", given.version, "show the version and exit");
    app.footer(kFooter);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so its handler has to stand first; the other way
        // round, --help would be reported as a usage error with status 2.
        out << app.help();
        return ExitWith(kCheckClean);
    } catch (const CLI::ParseError& error) {
        return UsageError(err, error.what());
    }
    // Looked at before the options are checked against each other, so --version beside --pack
    // still prints the version and gives 0. A command line that CLI11 itself refuses never gets
    // this far.
    if (given.version) {
        out << "vyrex-check " << VYREX_VERSION << "\n";
        return ExitWith(kCheckClean);
    }
    const bool otherWork = app.count("--picture") || app.count("--info");
    // Tested before OtherWork, which does not look at --pack and would drop it without a word.
    if (otherWork && app.count("--pack")) return UsageError(err, "--pack goes alone, without --picture or --info");
    if (otherWork) return OtherWork(app, given, err);
    std::optional<FileKind> kind;
    if (app.count("--kind")) {
        // The word is resolved before --pack is looked at, so an unknown kind is the fault
        // reported even when both are given.
        kind = KindFromWord(given.kind);
        if (!kind) return UsageError(err, "no kind of file is called " + Quoted(given.kind) + ": " + KindWords());
    }
    if (app.count("--pack")) {
        if (!given.files.empty() || app.count("--kind"))
            return UsageError(err, "--pack takes a level folder alone, without files to check or --kind");
        CheckOptions options;
        options.pack = given.pack;
        return options;
    }
    if (given.files.empty()) return UsageError(err, "no file to check");
    CheckOptions options;
    for (const std::string& path : given.files) {
        // --kind outweighs the name for every file: with --kind ship, a.3dl is read as a ship
        // model although its name says level.
        const std::optional<FileKind> named = kind ? kind : KindFromName(path);
        // One file of unknown kind ends the whole run: the files already gathered are dropped with
        // options, so nothing is checked in part.
        if (!named) {
            return UsageError(err, "cannot tell what " + Quoted(path) +
                                       " is from its name: give its kind with --kind (" + KindWords() + ")");
        }
        options.files.push_back({path, *named});
    }
    return options;
}

}  // namespace vyrex
