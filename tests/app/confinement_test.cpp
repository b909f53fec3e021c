// A shared folder's links and special files through every name the game opens: nothing outside touched, none waits.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "app/runner/runner.h"
#include "json_reader.h"
#include "runner_support.h"
#include "support/shared_folder.h"

namespace vyrex {

namespace fs = std::filesystem;

namespace {

// These three texts are the reason half of a message. The tests put the command's own wording and
// the file name before them and compare the whole string, so a changed word in the game's messages
// has to be changed here as well.
const std::string kLeadsOut = "a link in the name leads outside the game's folder";
const std::string kFifo = "it is a FIFO, not a regular file";
const std::string kIsFolder = "Is a directory";

// The kinds that are links to a folder when the game is given a folder in the name (l/NAME), and
// what takes the file's own name otherwise.
bool LinksAFolder(Planted kind) { return kind == Planted::LinkOut || kind == Planted::LinkIn; }

// Opens the console and types each line with Enter, giving every key its frame.
std::string ConsoleLines(const std::vector<std::string>& lines) {
    // The press and the release of the console key each get a frame, and ten more pass before
    // typing starts, 12 in all.
    std::string script = "frames 1\ndown 29\nframes 1\nup 29\nframes 10\n";
    // The wait grows with the line: "save notes" has 10 characters, which with Enter makes 11
    // keys, and 14 frames leave three to spare. Too short a wait would let the dump come before
    // the line has run.
    for (const std::string& line : lines)
        script += "type " + line + "\nkey enter\nframes " + std::to_string(line.size() + 4) + "\n";
    // The dump comes last, so d.json holds the state after every typed line has had its frames.
    return script + "dump d.json\n";
}

// The first fault the run reported, without its frame; "" when none.
std::string FirstFault(const std::string& err) {
    // The search stops at the leftmost match, so later faults are ignored, and the group ends at
    // the newline. From "fault: frame 20: Division by zero" it keeps "Division by zero".
    std::smatch match;
    if (!std::regex_search(err, match, std::regex("fault: frame [0-9]+: ([^\n]*)\n"))) return "";
    return match[1];
}

// A folder with the kind planted for a name the console gives as NAME.EXT: as l, a link to the
// folder, in l/NAME; else at NAME.EXT itself. The name the console is given, extension or not.
std::string PlantForConsole(const SharedPlayFolder& folder, Planted kind, const std::string& name,
                            const std::string& extension) {
    // With "notes" and ".txt", a FIFO is planted at notes.txt and "notes" is returned, while
    // LinkOut is planted at l and "l/notes" is returned. The extension is left off the result in
    // both cases, so a caller whose command needs it adds it again.
    if (!LinksAFolder(kind)) {
        folder.Plant(kind, name + extension);
        return name;
    }
    folder.Plant(kind, "l");
    return "l/" + name;
}

// The whole text must be equal, so a line that kept the carriage return of its file would not be
// found.
bool HoldsLine(const JsonValue& dump, const std::string& text) {
    for (const JsonValue& line : dump["console"]["lines"].items)
        if (line.text == text) return true;
    return false;
}

}  // namespace

TEST(Confinement, SaveWritesOnlyBeneathTheFolderAndNeverOverAFifo) {
    // Only the kinds that must be refused are listed. In this and the other tests with such a
    // table, a planted kind without an entry is expected to work without a fault.
    const std::map<Planted, std::string> faults = {
        {Planted::LinkOut, "Cannot write l/notes.txt: " + kLeadsOut},
        {Planted::Fifo, "Cannot write notes.txt: " + kFifo},
        {Planted::Folder, "Cannot write notes.txt: " + kIsFolder},
    };
    for (const auto& [kind, what] : kEveryPlanted) {
        SharedPlayFolder folder;
        const std::string name = PlantForConsole(folder, kind, "notes", ".txt");
        // Taken after planting and before the run, so what the planting itself puts outside is not
        // mistaken for the game's doing.
        const auto outside = folder.Outside();
        // The last argument has faults reported in err, where FirstFault looks for them. Without
        // it a refused save would leave err empty and look like a success.
        const ScriptRun run = RunScript(ConsoleLines({"save " + name}), false, true);
        // A refused save abandons a frame, not the run, so the status is 0 for the refused kinds
        // too.
        ASSERT_EQ(run.status, 0) << what << ": " << run.err;
        EXPECT_EQ(FirstFault(run.err), faults.contains(kind) ? faults.at(kind) : "") << what;
        EXPECT_EQ(folder.Outside(), outside) << what;
        // A link at the file's own name is replaced by the file, as it always was.
        if (!faults.contains(kind)) {
            // LinkOut is among the faults, so the only folder link that gets here is LinkIn, and
            // what was saved as l/notes.txt must turn up as sub/notes.txt.
            EXPECT_TRUE(fs::is_regular_file(LinksAFolder(kind) ? "sub/notes.txt" : "notes.txt")) << what;
        }
    }
}

TEST(Confinement, LoadMakesAndReadsOnlyBeneathTheFolderAndNeverWaitsOnAFifo) {
    // DanglingLink has no entry because load makes a script that does not exist, and that link's
    // target lies inside the folder. DanglingLinkOut is refused, since making its target would
    // create a file outside.
    const std::map<Planted, std::string> faults = {
        {Planted::LinkOut, "Cannot open l/made.txt: " + kLeadsOut},
        {Planted::Fifo, "Cannot open made.txt: " + kFifo},
        {Planted::ZeroBehindLink, "Cannot open made.txt: " + kLeadsOut},
        {Planted::Folder, "Cannot open made.txt: " + kIsFolder},
        {Planted::DanglingLinkOut, "Cannot open made.txt: " + kLeadsOut},
    };
    for (const auto& [kind, what] : kEveryPlanted) {
        SharedPlayFolder folder;
        // Both sides hold a file of the same name but with different text, so the console lines in
        // the dump tell which of the two was read.
        folder.scratch().Write("outside/made.txt", "an outside line\r\n");
        folder.scratch().Write("play/sub/made.txt", "an inside line\r\n");
        const std::string name = PlantForConsole(folder, kind, "made", ".txt");
        const auto outside = folder.Outside();
        const ScriptRun run = RunScript(ConsoleLines({"load " + name}), false, true);
        ASSERT_EQ(run.status, 0) << what << ": " << run.err;
        EXPECT_EQ(FirstFault(run.err), faults.contains(kind) ? faults.at(kind) : "") << what;
        EXPECT_EQ(folder.Outside(), outside) << what;
        const JsonValue dump = ParseJson(folder.scratch().Read("play/d.json"));
        EXPECT_FALSE(HoldsLine(dump, "an outside line")) << what;
        // The inside text may appear for LinkIn alone: the other kinds are loaded as made.txt or
        // through the link that leads out, not from sub.
        EXPECT_EQ(HoldsLine(dump, "an inside line"), kind == Planted::LinkIn) << what;
    }
    // The loop shows only that a dangling link inside raises no fault. This separate run, in a
    // fresh folder, checks where the new file ends up.
    SharedPlayFolder folder;
    folder.Plant(Planted::DanglingLink, "made.txt");
    ASSERT_EQ(RunScript(ConsoleLines({"load made"})).status, 0);
    EXPECT_TRUE(fs::is_regular_file("sub/missing")) << "a missing script is made where a link inside leads";
}

TEST(Confinement, OpenForInputReadsOnlyRegularFilesBeneathTheFolder) {
    // Opening for input makes no file, so DanglingLink, which load accepts, is a fault here with
    // the system's own reason.
    const std::map<Planted, std::string> faults = {
        {Planted::LinkOut, "Cannot open l/items.dat for input: " + kLeadsOut},
        {Planted::Fifo, "Cannot open items.dat for input: " + kFifo},
        {Planted::ZeroBehindLink, "Cannot open items.dat for input: " + kLeadsOut},
        {Planted::Folder, "Cannot open items.dat for input: " + kIsFolder},
        {Planted::DanglingLink, "Cannot open items.dat for input: No such file or directory"},
        {Planted::DanglingLinkOut, "Cannot open items.dat for input: " + kLeadsOut},
    };
    for (const auto& [kind, what] : kEveryPlanted) {
        SharedPlayFolder folder;
        folder.scratch().Write("outside/items.dat", "from outside");
        folder.scratch().Write("play/sub/items.dat", "from inside");
        // Unlike save and load, open is given the full file name, so the extension is put back:
        // "l/items" becomes "l/items.dat".
        const std::string name = PlantForConsole(folder, kind, "items", ".dat") + ".dat";
        // When the open is refused, the input line after it faults too, as no file is open.
        // FirstFault keeps the first reason, the one the table holds.
        const ScriptRun run = RunScript(ConsoleLines({"open " + name + " input", "input var1$"}), false, true);
        ASSERT_EQ(run.status, 0) << what << ": " << run.err;
        EXPECT_EQ(FirstFault(run.err), faults.contains(kind) ? faults.at(kind) : "") << what;
        const JsonValue dump = ParseJson(folder.scratch().Read("play/d.json"));
        // The variable shows what was really read: "from inside" through LinkIn, and still empty
        // for the other kinds, so text from outside would be noticed.
        EXPECT_EQ(dump["game"]["var1str"].text, kind == Planted::LinkIn ? "from inside" : "") << what;
    }
}

TEST(Confinement, TheDataFilesAreReadOnlyFromBeneathTheFolder) {
    // These files are needed to start, so a refusal ends the run with status 1 and a message of
    // two lines instead of a fault. NAME is replaced by the file under test.
    const std::map<Planted, std::string> reasons = {
        {Planted::LinkOut, "Cannot read NAME\n" + kLeadsOut},
        {Planted::Fifo, "Cannot read NAME\n" + kFifo},
        {Planted::ZeroBehindLink, "Cannot read NAME\n" + kLeadsOut},
        {Planted::Folder, "Cannot read NAME\n" + kIsFolder},
        {Planted::DanglingLink, "File not found\nNAME"},
        {Planted::DanglingLinkOut, "Cannot read NAME\n" + kLeadsOut},
    };
    for (const std::string name : {"level.3dl", "nship.3dl", "pal256.pal"}) {
        for (const auto& [kind, what] : kEveryPlanted) {
            SharedPlayFolder folder;
            folder.Plant(kind, name, name);
            const ScriptRun run = RunScript("frames 2\n");
            // For a FIFO at level.3dl this gives "Cannot read level.3dl", then "it is a FIFO, not
            // a regular file", each ending in a newline. A kind without an entry gives an empty
            // string, so err must then be empty as well.
            const std::string reason =
                reasons.contains(kind) ? std::regex_replace(reasons.at(kind), std::regex("NAME"), name) + "\n" : "";
            EXPECT_EQ(run.status, reasons.contains(kind) ? 1 : 0) << name << ", " << what;
            EXPECT_EQ(run.err, reason) << name << ", " << what;
        }
    }
}

TEST(Confinement, TheStartupPictureIsMadeAndReadOnlyBeneathTheFolder) {
    for (const auto& [kind, what] : kEveryPlanted) {
        SharedPlayFolder folder;
        folder.Plant(kind, "console.bmp", "console.bmp");
        const auto outside = folder.Outside();
        const ScriptRun run = RunScript("frames 2\ndump d.json\n");
        // The game can do without this picture, so the run must succeed whatever stands at its
        // name.
        EXPECT_EQ(run.status, 0) << what << ": " << run.err;
        EXPECT_EQ(folder.Outside(), outside) << what << ": nothing is made out there";
    }
}

TEST(Confinement, AnF10PictureNeverReplacesAFifo) {
    for (const auto& [kind, what] : kEveryPlanted) {
        SharedPlayFolder folder;
        // The kind is planted at the picture's own name even when it links to a folder, so no l/
        // path is involved here.
        folder.Plant(kind, "vyrex0.BMP", "vyrex0.BMP");
        const auto outside = folder.Outside();
        const ScriptRun run = RunScript("frames 2\ndown 44\nframes 1\nup 44\nframes 1\n", false, true);
        ASSERT_EQ(run.status, 0) << what << ": " << run.err;
        // Only a FIFO and a folder are refused. A link is no fault, wherever it leads, because the
        // picture takes the link's place.
        const std::string fault = kind == Planted::Fifo     ? "Cannot write vyrex0.BMP: " + kFifo
                                  : kind == Planted::Folder ? "Cannot write vyrex0.BMP: " + kIsFolder
                                                            : "";
        EXPECT_EQ(FirstFault(run.err), fault) << what;
        EXPECT_EQ(folder.Outside(), outside) << what;
        if (fault.empty()) {
            // symlink_status does not follow links, so this holds only if a real file now stands
            // at the name; a picture written through the link would fail it.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status("vyrex0.BMP"))) << what;
        }
    }
}

TEST(Confinement, APlayedScriptsOutputsStayBeneathTheFolder) {
    const std::map<std::string, std::string> outputs = {{"dump", ".json"},
                                                        {"shot", ".bmp"},
                                                        {"welcome", ".bmp"},
                                                        {"gif", ".gif"}};
    for (const auto& [command, extension] : outputs) {
        for (const auto& [kind, what] : kEveryPlanted) {
            SharedPlayFolder folder;
            const std::string name = PlantForConsole(folder, kind, "out", extension) + extension;
            const auto outside = folder.Outside();
            const std::string line = command + " " + name;
            std::istringstream script(command == "welcome" ? line + "\nframes 2\n"
                                                           : "frames 2\n" + line + "\nframes 2\n");
            std::ostringstream out, err;
            // The runner is called directly to set namesStayInFolder, the option that turns the
            // confinement on for a script's outputs.
            const int status = RunHeadless(script, HeadlessOptions{.namesStayInFolder = true}, out, err);
            const int number = command == "welcome" ? 1 : 2;
            const std::string refused = kind == Planted::LinkOut  ? "Cannot write " + name + ": " + kLeadsOut
                                        : kind == Planted::Fifo   ? "Cannot write " + name + ": " + kFifo
                                        : kind == Planted::Folder ? "Cannot write " + name + ": " + kIsFolder
                                                                  : "";
            SCOPED_TRACE(line + ", " + what);
            EXPECT_EQ(status, refused.empty() ? 0 : 1);
            EXPECT_EQ(err.str(), refused.empty() ? "" : "line " + std::to_string(number) + ": " + refused + "\n");
            EXPECT_EQ(folder.Outside(), outside);
        }
    }
}

// The counterpart of the test before: in an ordinary headless run, the same kind of link is
// followed and the dump lands outside.
TEST(Confinement, TheHeadlessRunnersOwnOutputsGoWhereTheScriptSays) {
    SharedPlayFolder folder;
    folder.Plant(Planted::LinkOut, "l");
    const ScriptRun run = RunScript("frames 2\ndump l/state.json\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::is_regular_file(folder.scratch().path() / "outside/state.json"));
}

}  // namespace vyrex
