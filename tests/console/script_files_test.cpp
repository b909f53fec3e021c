// Script and data files: save and load with their exact bytes, open and input item by item.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "console/console_draw.h"
#include "console_test_helpers.h"
#include "files/staged_file.h"
#include "support/test_support.h"

namespace vyrex {

namespace {

struct FileConsole : TestGame {
    FileConsole() { g().console.current = 30; }
    void Run(const std::string& line) { RunLine(g(), line); }
    ScratchFolder folder;
};

TEST(SaveCommand, WritesTheLinesBetweenTheMarkersAsCrLfText) {
    struct SaveCase {
        int16_t printStart, printEnd;
        std::string bytes;
    };
    const std::vector<SaveCase> cases = {
        {10, 14, "eleven\r\ntwelve\r\nthirteen\r\n"},
        {10, 10, "eleven\r\n"},
        {10, 3, "eleven\r\n"},
        {10, 13, "eleven\r\ntwelve\r\n"},
        {700, 0, "\r\n"},
    };
    for (const SaveCase& c : cases) {
        FileConsole t;
        t.g().console.lines[10] = "printstart";
        t.g().console.lines[11] = "eleven";
        t.g().console.lines[12] = "twelve";
        t.g().console.lines[13] = "thirteen";
        t.g().console.lines[14] = "printend";
        t.g().script.printStartLine = c.printStart;
        t.g().script.printEndLine = c.printEnd;
        t.Run("save prog");
        EXPECT_EQ(t.folder.Read("prog.txt"), c.bytes) << c.printStart << ".." << c.printEnd;
    }
}

TEST(SaveCommand, ShortensTheNameAndShowsIt) {
    struct NameCase {
        const char* typed;
        const char* file;
    };
    // What follows the first dot is dropped, at most eight characters are kept and .txt is put on,
    // so "a.b.c" gives a.txt.
    for (const NameCase& c :
         std::vector<NameCase>{{"abcdefghij", "abcdefgh.txt"}, {"prog.bas", "prog.txt"}, {"a.b.c", "a.txt"}}) {
        FileConsole t;
        t.g().script.printStartLine = 10;
        t.Run(std::string("save ") + c.typed);
        EXPECT_TRUE(std::filesystem::exists(c.file)) << c.typed;
        EXPECT_EQ(StatusLineText(t.g()), std::string("Your last command was \"save ") + c.file + "\"");
    }
}

TEST(SaveCommand, AFailedSaveLeavesTheOldScript) {
    FileConsole t;
    t.folder.Write("prog.txt", "old\r\n");
    t.g().console.lines[11] = "new";
    t.g().script.printStartLine = 10;
    SetWriteFailureForTesting([](const std::string&) { return true; });
    EXPECT_THROW(t.Run("save prog"), RuntimeFault);
    // The hook is set outside the game object and would outlive this test. EXPECT_THROW does not
    // leave the test when it fails, so the reset is still reached.
    SetWriteFailureForTesting(nullptr);
    EXPECT_EQ(t.folder.Read("prog.txt"), "old\r\n");
}

TEST(LoadCommand, StoresTheLinesAfterTheLoadLineAndSetsTheMarkers) {
    FileConsole t;
    t.folder.Write("prog.txt", "start\r\ndx! 5\r\n\r\nprintend\r\nlast");
    t.Run("load prog");
    const std::vector<std::string> expected = {"start", "dx! 5", "", "printend", "last"};
    for (size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(t.g().console.lines[31 + k], expected[k]);
    EXPECT_EQ(t.g().console.lines[36], "");
    EXPECT_EQ(t.g().console.lines[30], "load prog");
    EXPECT_EQ(t.g().script.startLine, 31);
    EXPECT_EQ(t.g().script.endLine, 34) << "printend holds end";
}

TEST(LoadCommand, SaveThenLoadGivesTheSameLines) {
    FileConsole t;
    t.g().console.lines[11] = "  blanks kept  ";
    t.g().console.lines[12] = "if dx! > 3 then print \"far, away\"";
    t.g().script.printStartLine = 10;
    t.g().script.printEndLine = 13;
    t.Run("save trip");
    t.g().console.current = 50;
    t.Run("load trip");
    EXPECT_EQ(t.g().console.lines[51], t.g().console.lines[11]);
    EXPECT_EQ(t.g().console.lines[52], t.g().console.lines[12]);
}

TEST(LoadCommand, KeepsTheMarkersWhenTheFileHasNoneOrIsMissing) {
    FileConsole t;
    t.g().script.startLine = 7;
    t.g().script.endLine = 9;
    t.folder.Write("plain.txt", "dx! 1\r\n");
    t.Run("load plain");
    EXPECT_EQ(t.g().console.lines[31], "dx! 1");
    t.Run("load prog.txt");
    // Unlike save, load does not cut the name at its dot: .txt is added to "prog.txt" as typed.
    EXPECT_TRUE(std::filesystem::exists("prog.txt.txt"));
    EXPECT_EQ(std::filesystem::file_size("prog.txt.txt"), 0u) << "a missing script is made empty";
    EXPECT_EQ(t.g().script.startLine, 7);
    EXPECT_EQ(t.g().script.endLine, 9);
}

TEST(LoadCommand, DropsLinesPastTheEndOfTheBuffer) {
    FileConsole t;
    // Two lines are left, 699 and 700. "c" and "end" find no room, so the dropped "end" must not
    // move the end marker from 5.
    t.g().console.current = 698;
    t.g().script.endLine = 5;
    t.folder.Write("long.txt", "a\r\nb\r\nc\r\nend\r\n");
    t.Run("load long");
    EXPECT_EQ(t.g().console.lines[699], "a");
    EXPECT_EQ(t.g().console.lines[700], "b");
    EXPECT_EQ(t.g().script.endLine, 5);
}

TEST(InputCommand, ReadsItemsIntoVariables) {
    FileConsole t;
    // A comma, a blank or a line end closes a number. The empty line is passed over before the
    // quoted item.
    t.folder.Write("data.dat", "1.5,2.5\r\n  -3  7 \r\n\r\n\"a, b\",plain text , x\r\n12abc");
    t.Run("open data.dat input");
    t.Run("input dx!");
    t.Run("input dy!");
    EXPECT_EQ(t.g().state.dx, 1.5f);
    EXPECT_EQ(t.g().state.dy, 2.5f);
    t.Run("input dz!");
    t.Run("input col%");
    EXPECT_EQ(t.g().state.dz, -3.0f);
    EXPECT_EQ(t.g().state.col, 7);
    t.Run("input inispeed");
    EXPECT_EQ(t.g().state.inispeed, 0) << "a name without a type character reads nothing";
    // Still the first text item, which shows that the input before it did not move the position in
    // the file.
    t.Run("input var1$");
    EXPECT_EQ(t.g().state.var1str, "a, b");
    t.Run("input var1$");
    EXPECT_EQ(t.g().state.var1str, "plain text ");
    t.Run("input var1$");
    EXPECT_EQ(t.g().state.var1str, "x");
    // The number comes from the leading digits, yet the whole of "12abc" is used up, so the next
    // input finds nothing left.
    t.Run("input var2!");
    EXPECT_EQ(t.g().state.var2, 12.0f);
    EXPECT_THROW(t.Run("input var3!"), RuntimeFault) << "input past the end";
}

TEST(InputCommand, AQuotedItemTakesItsSeparatorWithIt) {
    FileConsole t;
    t.folder.Write("q.dat", "\"a,b\",\"c\"\r\n4");
    t.Run("open q.dat input");
    t.Run("input var1$");
    EXPECT_EQ(t.g().state.var1str, "a,b");
    // If the comma after the closing quote were left in the file, this read would give an empty
    // item instead of "c".
    t.Run("input var1$");
    EXPECT_EQ(t.g().state.var1str, "c");
    t.Run("input var4!");
    EXPECT_EQ(t.g().state.var4, 4.0f);
}

TEST(OpenCommand, FaultsAndClosing) {
    FileConsole t;
    EXPECT_THROW(t.Run("input dx!"), RuntimeFault) << "no file open";
    EXPECT_THROW(t.Run("open missing.dat input"), RuntimeFault);
    t.folder.Write("one.dat", "1\r\n");
    t.folder.Write("two.dat", "2\r\n");
    t.Run("open one.dat input");
    // The first file is still open here; the second takes its place without a close.
    t.Run("open two.dat input");
    t.Run("input dx!");
    EXPECT_EQ(t.g().state.dx, 2.0f) << "open starts the new file from its beginning";
    t.Run("open two.dat close");
    EXPECT_FALSE(t.g().files.input.is_open());
    EXPECT_THROW(t.Run("input dx!"), RuntimeFault);
}

}  // namespace

}  // namespace vyrex
