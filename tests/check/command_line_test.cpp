// vyrex-check's command line as a maker meets it: files of each kind in one run, --kind, the count
// of findings, usage errors with status 2, and names and bytes of the files shown escaped.
#include <gtest/gtest.h>

#include <string>

#include "app/check/check_options.h"
#include "check/check_support.h"
#include "support/test_support.h"

namespace vyrex {

namespace {

constexpr const char* kTryHelp = "Try 'vyrex-check --help' for more information.\n";

}  // namespace

TEST(CheckCommandLine, FilesOfEveryKindAreCheckedInTheirOrderAndCountedAtTheEnd) {
    ScratchFolder folder;
    // Eight numbers with no end record are whole for a ship, so this file adds nothing to the
    // output, which starts with b.3dl.
    folder.Write("nship.3dl", "1, 2, 3, 4, 5, 6, 7, 0\n");
    folder.Write("b.3dl", "1, 2, 3, 1, 2, 3, 7, 0\n0.2\n");
    folder.Write("a.txt", "start\r\nvar1 5\r\nend\r\n");
    // Only the 64 is reported as out of range: the 255 is the first of the entry's 4 numbers and
    // draws no finding. The 64 begins at column 12, where the caret stands.
    folder.Write("a.pal", "255, 0, 0, 64\n");
    const ProgramEnd run = RunCheck({"nship.3dl", "b.3dl", "a.txt", "a.pal"});
    // Findings come in the order of the arguments, with a single count after the last file. The
    // note under a.pal belongs to its error and is not counted.
    EXPECT_EQ(run.out,
              "b.3dl:1:1: warning: a line of zero length: both ends lie at (1, 2, 3)\n"
              "1, 2, 3, 1, 2, 3, 7, 0\n"
              "^\n"
              "a.txt:2:1: error: unknown command \"var1\" (did you mean \"var1!\"?)\n"
              "var1 5\n"
              "^~~~\n"
              "a.pal:1:12: error: Number out of range: a.pal, item 4: 64 is outside 0 to 63\n"
              "255, 0, 0, 64\n"
              "           ^~\n"
              "a.pal:1:12: note: it is the blue of entry 1, the 4th of its 4 numbers\n"
              "2 errors and 1 warning\n");
    EXPECT_EQ(run.status, kCheckFoundErrors);
}

TEST(CheckCommandLine, KindReadsEveryFileAsTheKindItNames) {
    ScratchFolder folder;
    // As a level the model's last record wants an end record after it; as a ship it is whole.
    folder.Write("model.lines", "1, 2, 3, 4, 5, 6, 7, 0\n");
    // Both spellings of the option are tried on the same file, with a blank and with an equals
    // sign, so the different results can come only from the kind.
    EXPECT_EQ(RunCheck({"--kind", "ship", "model.lines"}).status, kCheckClean);
    const ProgramEnd asLevel = RunCheck({"--kind=level", "model.lines"});
    EXPECT_EQ(asLevel.status, kCheckFoundErrors);
    // The record is 22 characters long, and the error is placed at column 23, one past its last
    // character. Only the first line of the output is compared.
    EXPECT_EQ(asLevel.out.substr(0, asLevel.out.find('\n')),
              "model.lines:1:23: error: Input past end of file: model.lines");
}

TEST(CheckCommandLine, AUsageErrorIsToldOnStandardErrorWithStatusTwoAndNothingIsChecked) {
    ScratchFolder folder;
    // It stands before notes.md in one row, where the output must still be empty: the arguments
    // are all judged before a file is checked.
    folder.Write("broken.3dl", "x");
    const struct {
        std::vector<std::string> arguments;
        std::string problem;
    } cases[] = {
        {{}, "no file to check"},
        {{"--kind", "map", "broken.3dl"}, "no kind of file is called \"map\": level, ship, palette, picture, script"},
        {{"broken.3dl", "notes.md"},
         "cannot tell what \"notes.md\" is from its name: give its kind with --kind (level, ship, palette, picture, "
         "script)"},
        {{"--kind"}, "--kind: 1 required KIND missing"},
        {{"--strict", "broken.3dl"}, "The following argument was not expected: --strict"},
        {{"a\tb\x1b.dat"},
         "cannot tell what \"a\\tb\\x1B.dat\" is from its name: give its kind with --kind (level, "
         "ship, palette, picture, script)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        const ProgramEnd run = RunCheck(c.arguments);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "vyrex-check: " + c.problem + "\n" + kTryHelp);
        EXPECT_EQ(run.status, kCheckUsageError);
    }
}

TEST(CheckCommandLine, HelpAndVersionGoToStandardOutput) {
    ScratchFolder folder;
    const ProgramEnd help = RunCheck({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--kind KIND"), std::string::npos);
    EXPECT_NE(help.out.find("level, ship, palette, picture, script"), std::string::npos);
    EXPECT_EQ(RunCheck({"-h"}).out, help.out);
    const ProgramEnd version = RunCheck({"--version"});
    EXPECT_EQ(version.out, "vyrex-check " VYREX_VERSION "\n");
    EXPECT_EQ(version.status, 0);
}

TEST(CheckCommandLine, ADeviceIsRefusedUnreadWhateverItsKind) {
    ScratchFolder folder;
    for (const char* kind : {"level", "ship", "palette", "picture", "script"}) {
        SCOPED_TRACE(kind);
        const ProgramEnd run = RunCheck({"--kind", kind, "/dev/zero"});
        // The message has no line or column, as nothing is read: /dev/zero never reaches an end,
        // so a checker that read it whole would not return.
        EXPECT_EQ(run.out,
                  "/dev/zero: error: not an ordinary file (a device or a pipe), which the game would read "
                  "without end\n1 error\n");
        // A refused device counts as an error found in a file, not as a usage error, so the status
        // is not kCheckUsageError.
        EXPECT_EQ(run.status, kCheckFoundErrors);
    }
}

TEST(CheckCommandLine, AFileNameIsShownWithItsControlCharactersEscaped) {
    ScratchFolder folder;
    // Printed raw, the escape character followed by [2J clears the screen of common terminals. The
    // output must show a backslash and x1B in its place, with [2J left as it is.
    folder.Write("odd\x1b[2J.txt", "dxx! 5\r\n");
    const ProgramEnd run = RunCheck({"odd\x1b[2J.txt"});
    EXPECT_EQ(run.out,
              "odd\\x1B[2J.txt:1:1: error: unknown variable \"dxx!\" (did you mean \"dx!\"?)\n"
              "dxx! 5\n"
              "^~~~\n"
              "1 error\n");
}

}  // namespace vyrex
