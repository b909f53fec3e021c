// Messages that quote a file's or a player's bytes: control characters escaped, long quotes cut and said to be.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/runner/runner.h"
#include "fault/message_text.h"
#include "program_run.h"
#include "support/recording_machine.h"
#include "support/test_support.h"

namespace vyrex {

namespace fs = std::filesystem;

// Checks how foreign bytes end up in error messages, first on the text functions and then on whole
// programs. Quoted limits a quote to 64 bytes and adds the full size, CharacterCut finds where a
// cut may fall, and EscapedText makes control characters visible. The later tests put bad bytes in
// a data file or a script and compare all of the error output. They expect status 1 when the
// game's data stops the run and 2 when the script is at fault.
TEST(MessageText, AQuoteIsWholeUpToItsLengthAndCutPastItSayingSo) {
    const std::string a64(64, 'a'), a100(100, 'a');
    // The accent takes bytes 64 and 65, so a cut at 64 would split it. The quote therefore keeps
    // only the 63 letters before it, and the size given is 63 + 2 + 1 = 66.
    const std::string accent = std::string(63, 'b') + "\xc3\xa9" + "c";  // é across the 64th byte
    struct Case {
        std::string text, mark, quoted;
    };
    // At 64 bytes the quote is whole, at 65 it is cut. The dots go inside the closing mark and the
    // size outside it; an empty mark gives a bare quote, as used for numbers.
    const Case cases[] = {
        {"x", "\"", "\"x\""},
        {"", "\"", "\"\""},
        {a64, "\"", "\"" + a64 + "\""},
        {a64 + "z", "\"", "\"" + a64 + "...\" (cut, 65 bytes)"},
        {a100, "", a64 + "... (cut, 100 bytes)"},
        {accent, "\"", "\"" + std::string(63, 'b') + "...\" (cut, 66 bytes)"},
        {std::string("\x1b[2J", 4), "'", "'\x1b[2J'"},  // kept as it is: the printing edge escapes it
    };
    for (const Case& c : cases) EXPECT_EQ(Quoted(c.text, c.mark), c.quoted) << c.text.size();
    // Escaping comes after quoting. The escape byte becomes \x1B and the tab \t, but a backslash
    // already in the text stays single.
    EXPECT_EQ(EscapedText(Quoted("\x1b[2J\t\\")), "\"\\x1B[2J\\t\\\"");
}

TEST(MessageText, ACutFallsBetweenCharactersAndNearItsLimitInBytesThatAreNoUtf8) {
    // Limits 3 and 4 fall inside the three-byte character, so both go back to its start at 2;
    // limit 2 is already a boundary.
    const std::string euro = "ab\xe2\x82\xac";  // a character of three bytes from byte 2
    const std::string emoji = "a\xf0\x9f\x98\x80";  // of four bytes from byte 1
    // With no character start to find, the step back ends after three bytes, so 8 gives 5, or at
    // the start of the text, so 2 gives 0.
    const std::string noUtf8(10, '\x80');  // continuation bytes alone
    const struct {
        std::string text;
        size_t limit, cut;
    } cases[] = {
        {"abc", 5, 3}, {"abc", 3, 3}, {"abcdef", 4, 4}, {euro, 3, 2}, {euro, 4, 2},
        {euro, 2, 2}, {emoji, 4, 1}, {emoji, 2, 1}, {noUtf8, 8, 5}, {noUtf8, 2, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(CharacterCut(c.text, c.limit), c.cut) << c.text.size() << " at " << c.limit;
}

namespace {

// The game's world, with the level holding the bytes given.
struct LevelOf {
    // Members are constructed before this body runs, so the scratch folder exists before the world
    // is copied. The level is written last, so the given bytes are the ones the program reads.
    explicit LevelOf(const std::string& level) {
        CopyStartupWorld();
        folder.Write("level.3dl", level);
    }
    ScratchFolder folder;
};

}  // namespace

TEST(MessageText, ARefusedItemOfADataFileIsEscapedAndCutOnTheTerminal) {
    // 1 << 20 is 1048576, the size the messages below must state although they show 64 bytes.
    const std::string huge(1 << 20, 'x');
    struct Case {
        const char* what;
        std::string level, err;
    };
    // Items are counted from 1 between white space, so the bad one after "1 2" is item 3. The
    // digits fail on range instead of form, and that message quotes them without marks.
    const Case cases[] = {
        {"an escape sequence", "1 2 \x1b[31mred\x1b[0m 4 5 6 7 8 0.2",
         "Not a number\nlevel.3dl, item 3: \"\\x1B[31mred\\x1B[0m\"\n"},
        {"a megabyte", "1 2 " + huge + " 0.2",
         "Not a number\nlevel.3dl, item 3: \"" + huge.substr(0, 64) + "...\" (cut, 1048576 bytes)\n"},
        {"a megabyte of digits", "1 " + std::string(1 << 20, '9') + " 0.2",
         "Number out of range\nlevel.3dl, item 2: " + std::string(64, '9') +
             "... (cut, 1048576 bytes) is outside the range of a single\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelOf world(c.level);
        const ProgramEnd run = RunProgramAs(Headless("frames 1\n"));
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, c.err);
    }
}

TEST(MessageText, AFolderAtADataFilesNameIsSaidToBeOne) {
    for (const char* name : {"pal256.pal", "level.3dl", "nship.3dl"}) {
        ScratchFolder folder;
        CopyStartupWorld();
        // The file has to go first, as a directory cannot be created over it.
        fs::remove(name);
        fs::create_directory(name);
        const ProgramEnd run = RunProgramAs(Headless("frames 1\n"));
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "Cannot read " + std::string(name) + "\nIs a directory\n");
    }
}

TEST(MessageText, APlayersLongNameOrWordIsCutInTheMalformedLinesMessage) {
    ScratchFolder folder;
    CopyStartupWorld();
    // One slash, 5000 letters and the escape byte make 5002 bytes. The slash uses one of the 64
    // quoted bytes, leaving 63 letters, and the escape byte lies past the cut.
    const std::string name = "/" + std::string(5000, 'n') + "\x1b";
    std::istringstream played("dump " + name + "\n");
    std::ostringstream out, err;
    EXPECT_EQ(RunHeadless(played, HeadlessOptions{.namesStayInFolder = true}, out, err), 2);
    EXPECT_EQ(err.str(),
              "line 1: \"/" + std::string(63, 'n') + "...\" (cut, 5002 bytes) reaches outside the game's folder\n");

    const ProgramEnd word = RunProgramAs(Headless("frames 1\n" + std::string(100000, '\x07') + "\n"));
    EXPECT_EQ(word.status, 2);
    std::string bells;
    // The cut counts raw bytes before escaping, so 64 bells are kept and print as 256 characters.
    for (int i = 0; i < 64; ++i) bells += "\\x07";
    EXPECT_EQ(word.err, "line 2: unknown command \"" + bells + "...\" (cut, 100000 bytes)\n");
}

TEST(MessageText, TheHeadlessRunnerWithoutTheDataNamesItselfTheFolderTheFileAndWhereTheDataIs) {
    // No world is copied here, so the first data file the program wants is absent.
    ScratchFolder folder;
    const ProgramEnd run = RunProgramAs(Headless("frames 1\n"));
    EXPECT_EQ(run.status, 1);
    const fs::path shipped = fs::path(VYREX_HEADLESS).parent_path() / "data";
    ASSERT_TRUE(fs::exists(shipped / "level.3dl")) << "the build folder holds the data beside the program";
    EXPECT_EQ(run.err, "File not found\npal256.pal\nvyrex-headless: pal256.pal is not in " + folder.path().string() +
                           ", the folder it runs the game in; start it in a folder that holds the game's data "
                           "(level.3dl and the files beside it), or copy the data there from " +
                           shipped.lexically_normal().string() + ".\n");
    // One name does not exist and the other is a folder, and each has its own reason in the
    // message.
    for (const std::string script : {"nothere.vxs", "."}) {
        const ProgramEnd unopened = RunProgramAs({.arguments = {VYREX_HEADLESS, script}});
        EXPECT_EQ(unopened.status, 2);
        EXPECT_EQ(unopened.err, "cannot open the script " + script +
                                    (script == "." ? ": it is a folder\n" : ": No such file or directory\n"));
    }
}

#ifdef VYREX_WINDOW_PROGRAM
TEST(MessageText, TheWindowProgramEscapesTheItemThatStopsItsStart) {
    ScratchFolder folder;
    fs::copy(fs::path(VYREX_DATA), "play");
    // The item holds no white space, so the whole sequence up to the bell is item 1.
    folder.Write("play/level.3dl", "\x1b]0;pwned\x07 0.2");
    const ProgramEnd run = RunProgramAs(WindowToWelcome(folder.path()));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Not a number\nlevel.3dl, item 1: \"\\x1B]0;pwned\\x07\"\n");
}
#endif

}  // namespace vyrex
