// vyrex-check over a table of broken level, ship, palette and picture files: each finding and its
// place exact, and every error the one start-up stops the game with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/check_support.h"
#include "display/video_state.h"
#include "images/bmp_format.h"
#include "support/test_support.h"

namespace vyrex {

namespace {

// Places one broken file at a time among the shipped data and looks at it from two sides. The
// first test compares the checker's entire output, carets included, and its status with the table.
// The second starts the game on the same files: a row with status 0 must let it run, and a row
// with status 1 must stop it with the very message the checker gave. The broken file is written
// before the shipped data is added round it, and it must still be the one read. Folders and
// missing files have no contents to point into, so they get a test of their own outside the table.
struct BrokenFile {
    const char* what;
    const char* name;  // the game's own name for it, so start-up reads it too
    std::string bytes;
    int status;
    std::string output;
};

// A count of zero or less gives an empty string.
std::string Times(const std::string& text, int n) {
    std::string all;
    for (int k = 0; k < n; ++k) all += text;
    return all;
}

// The table is built at the first call and shared by both tests. Status 1 goes with an error and
// status 0 with warnings or no output at all. The first line of an error row must read as place,
// "error", what failed and the detail, each parted by a colon and a space, because StartUpMessage
// cuts the game's expected message out of it. Rows for the level and ship tables go one past the
// limit, 1141 lines for 1140 and 101 for 100, and the place is that of the first line too many.
const std::vector<BrokenFile>& BrokenFiles() {
    // Items are counted through the whole file: item 53 is 6 * 8 + 5, the 5th number of record 7.
    // Columns start at 1, and input that ends too soon is placed one past the last character,
    // column 23 after 22 characters. Halves round to the even number, 7.5 to 8 but 2.5 to 2.
    // Colour 300 wraps to 300 - 256 = 44. A full console picture is 1078 + 320 * 198 = 64438
    // bytes, and the one cut short has 1078 + 100 = 1178.
    static const std::vector<BrokenFile> cases = {
        {"an item that is no number", "level.3dl", "1, 2, 3, 4, 5, 6, 7, 8\n10, 20, abc, 4, 5, 6, 7, 8\n0.2\n", 1,
         R"(level.3dl:2:9: error: Not a number: level.3dl, item 11: "abc"
10, 20, abc, 4, 5, 6, 7, 8
        ^~~
level.3dl:2:9: note: it is the y1 of record 2, the 3rd of its 8 numbers
1 error
)"},
        {"two commas in a row", "level.3dl", "1, 2,, 4, 5, 6, 7, 8\n0.2\n", 1,
         R"(level.3dl:1:6: error: Not a number: level.3dl, item 3: empty item
1, 2,, 4, 5, 6, 7, 8
     ^
level.3dl:1:6: note: it is the y1 of record 1, the 3rd of its 8 numbers
1 error
)"},
        {"the console's D exponent", "level.3dl", "1d5, 2, 3, 4, 5, 6, 7, 8\n0.2\n", 1,
         R"(level.3dl:1:1: error: Not a number: level.3dl, item 1: "1d5"
1d5, 2, 3, 4, 5, 6, 7, 8
^~~
level.3dl:1:1: note: it is the x1 of record 1, the 1st of its 8 numbers
1 error
)"},
        {"a colour past 16 bits", "level.3dl", "1, 2, 3, 4, 5, 6, 40000, 8\n0.2\n", 1,
         R"(level.3dl:1:19: error: Number out of range: level.3dl, item 7: 40000 is outside -32768 to 32767
1, 2, 3, 4, 5, 6, 40000, 8
                  ^~~~~
level.3dl:1:19: note: it is the colour of record 1, the 7th of its 8 numbers
1 error
)"},
        {"a coordinate past a single, CR LF line ends", "level.3dl",
         "1, 2, 3, 4, 5, 6, 7, 8\r\n1e39, 2, 3, 4, 5, 6, 7, 8\r\n0.2\r\n", 1,
         R"(level.3dl:2:1: error: Number out of range: level.3dl, item 9: 1e39 is outside the range of a single
1e39, 2, 3, 4, 5, 6, 7, 8
^~~~
level.3dl:2:1: note: it is the x1 of record 2, the 1st of its 8 numbers
1 error
)"},
        {"no end record", "level.3dl", "1, 2, 3, 4, 5, 6, 7, 8\n", 1,
         R"(level.3dl:1:23: error: Input past end of file: level.3dl
1, 2, 3, 4, 5, 6, 7, 8
                      ^
level.3dl:1:23: note: a level ends with its end record, a record whose first number is 0.2
1 error
)"},
        {"a record cut short", "level.3dl", "1, 2, 3, 4, 5, 6, 7, 8\n10, 20, 30\n", 1,
         R"(level.3dl:2:11: error: Input past end of file: level.3dl
10, 20, 30
          ^
level.3dl:2:11: note: the file ends inside record 2, after 3 of its 8 numbers
1 error
)"},
        {"more lines than the level table holds", "level.3dl", Times("1, 2, 3, 4, 5, 6, 7, 8\n", 1141) + "0.2\n", 1,
         R"(level.3dl:1141:1: error: Level file too long: level.3dl holds more than 1140 lines
1, 2, 3, 4, 5, 6, 7, 8
^
level.3dl:1141:1: note: it is the x1 of record 1141, the 1st of its 8 numbers
1 error
)"},
        {"a long item with a control character, shown escaped and cut", "level.3dl",
         "1, 2, 3, 4, 5, 6, 7, 8\n\t1, 2, " + std::string(80, 'q') + "\x1b, 4\n0.2\n", 1,
         R"(level.3dl:2:8: error: Not a number: level.3dl, item 11: )"
         R"("qqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqq..." (cut, 81 bytes)
\t1, 2, qqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqq\x1B, 4
        ^~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
level.3dl:2:8: note: it is the y1 of record 2, the 3rd of its 8 numbers
1 error
)"},
        {"a fault far along a long line, shown around it", "level.3dl",
         Times("1, 2, 3, 4, 5, 6, 7, 8, ", 6) + "1, 2, 3, 4, x, 6, 7, 8, " + Times("1, 2, 3, 4, 5, 6, 7, 8, ", 4) +
             "0.2\n",
         1,
         R"(level.3dl:1:157: error: Not a number: level.3dl, item 53: "x"
... 8, 1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, x, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8, ...
                                           ^
level.3dl:1:157: note: it is the z2 of record 7, the 5th of its 8 numbers
1 error
)"},
        {"what the loader takes but a maker did not mean", "level.3dl",
         "1, 2, 3, 1, 2, 3, 7.5, 8\n1, 2, 3, 4, 5, 6, 300, 0\n1,2,3,4,5,6,0,0\n20000, 85, 0, 0, 85, 0, 250, 0\n"
         "0, -40000, 0, 0, 85, 0, 7, 0\n0.2, 0,0,0,0,0,0,0\n5, 5, 5, 6, 6, 6, 7, 0\n",
         0,
         R"(level.3dl:1:1: warning: a line of zero length: both ends lie at (1, 2, 3)
1, 2, 3, 1, 2, 3, 7.5, 8
^
level.3dl:1:19: warning: colour 7.5 is rounded to 8
1, 2, 3, 1, 2, 3, 7.5, 8
                  ^~~
level.3dl:2:19: warning: colour 300 lies outside the palette's 0 to 255: it is drawn in colour 44
1, 2, 3, 4, 5, 6, 300, 0
                  ^~~
level.3dl:3:13: warning: the line never shows: colour 0 is black, the colour the screen is cleared to
1,2,3,4,5,6,0,0
            ^
level.3dl:4:1: warning: this line lies far outside the level: x1 20000 is past the ground grid's edge at )"
         R"(16666.67 (the level is scaled by 3)
20000, 85, 0, 0, 85, 0, 250, 0
^~~~~
level.3dl:4:25: warning: the line never shows: colour 250 is black in the pal256.pal beside it
20000, 85, 0, 0, 85, 0, 250, 0
                        ^~~
level.3dl:5:4: warning: this line lies far outside the level: z1 -40000 is more than 33333.33 above or below )"
         R"(the ground at 85 (the level is scaled by 3)
0, -40000, 0, 0, 85, 0, 7, 0
   ^~~~~~
level.3dl:7:1: warning: never read: the level ends at its end record on line 6
5, 5, 5, 6, 6, 6, 7, 0
^
8 warnings
)"},
        {"a ship model cut inside a record", "nship.3dl", "1, 2, 3, 4, 5, 6, 7, 0\n1, 2, 3, 4\n", 1,
         R"(nship.3dl:2:11: error: Input past end of file: nship.3dl
1, 2, 3, 4
          ^
nship.3dl:2:11: note: the file ends inside record 2, after 4 of its 8 numbers
1 error
)"},
        {"more lines than the ship table holds", "nship.3dl", Times("1, 2, 3, 4, 5, 6, 7, 0\n", 101), 1,
         R"(nship.3dl:101:1: error: Ship model file too long: nship.3dl holds more than 100 lines
1, 2, 3, 4, 5, 6, 7, 0
^
nship.3dl:101:1: note: it is the x1 of record 101, the 1st of its 8 numbers
1 error
)"},
        {"a ship line beyond its camera", "nship.3dl", "1, 2, 3, 4, 5, 6, 7, 0\n0, 0, 0, 2500, 0, 0, 7, 0\n", 0,
         R"(nship.3dl:2:10: warning: this line lies far outside the ship model: x2 2500 is 2000 or more from its )"
         R"(middle, where the ship's camera draws nothing
0, 0, 0, 2500, 0, 0, 7, 0
         ^~~~
1 warning
)"},
        {"a ship model that simply stops", "nship.3dl", "1, 2, 3, 4, 5, 6, 7, 0\n\n\n", 0, ""},
        {"a palette without its entry 255", "pal256.pal", "0, 0, 0, 0\n1, 0, 0, 42\n", 1,
         R"(pal256.pal:2:12: error: Input past end of file: pal256.pal
1, 0, 0, 42
           ^
pal256.pal:2:12: note: a palette ends with the entry whose index is 255
1 error
)"},
        {"an index past the palette", "pal256.pal", "0, 0, 0, 0\n300, 1, 2, 3\n255, 0, 0, 0\n", 1,
         R"(pal256.pal:2:1: error: Number out of range: pal256.pal, item 5: 300 is outside 0 to 255
300, 1, 2, 3
^~~
pal256.pal:2:1: note: it is the index of entry 2, the 1st of its 4 numbers
1 error
)"},
        {"a component past six bits", "pal256.pal", "0, 0, 0, 0\n7, 1, 64, 3\n255, 0, 0, 0\n", 1,
         R"(pal256.pal:2:7: error: Number out of range: pal256.pal, item 7: 64 is outside 0 to 63
7, 1, 64, 3
      ^~
pal256.pal:2:7: note: it is the green of entry 2, the 3rd of its 4 numbers
1 error
)"},
        {"what the palette loader takes but a maker did not mean", "pal256.pal",
         "0, 1, 2, 3\n7, 1, 2.5, 3\n7, 4, 5, 6\n254.6, 0, 0, 0\n255, 0, 0, 0\n9, 9, 9, 9\n", 0,
         R"~(pal256.pal:1:1: warning: entry 0 shows (0, 0, 0), not the (1, 2, 3) given here: the game sets it )~"
         R"(itself after reading the palette
0, 1, 2, 3
^
pal256.pal:2:7: warning: green 2.5 is rounded to 2
7, 1, 2.5, 3
      ^~~
pal256.pal:3:1: warning: entry 7 is given again: this one holds
7, 4, 5, 6
^
pal256.pal:2:1: note: entry 7 was first given here
7, 1, 2.5, 3
^
pal256.pal:4:1: warning: index 254.6 is rounded to 255, though only an index of exactly 255 ends the palette
254.6, 0, 0, 0
^~~~~
pal256.pal:5:1: warning: entry 255 is given again: this one holds
255, 0, 0, 0
^~~
pal256.pal:4:1: note: entry 255 was first given here
254.6, 0, 0, 0
^~~~~
pal256.pal:6:1: warning: never read: the palette ends at the entry of index 255 on line 5
9, 9, 9, 9
^
6 warnings
)"},
        {"a picture that is no BMP", "console.bmp", "hello", 0,
         "console.bmp: warning: start-up walks through 198 rows of 320 bytes from byte 1078, the pixels of an 8-bit "
         "BMP 320 wide, and shows nothing of them: this file is no BMP picture\n1 warning\n"},
        {"a picture of another size", "console.bmp", BmpHeaders8(801, 601, ColourTable{}), 0,
         "console.bmp: warning: start-up walks through 198 rows of 320 bytes from byte 1078, the pixels of an 8-bit "
         "BMP 320 wide, and shows nothing of them: this picture is 801 x 601 at 8 bits, its pixels from byte 1078\n"
         "1 warning\n"},
        {"a picture cut short", "console.bmp", BmpHeaders8(320, 198, ColourTable{}) + std::string(100, '\0'), 0,
         "console.bmp: warning: start-up walks through 198 rows of 320 bytes from byte 1078, the pixels of an 8-bit "
         "BMP 320 wide, and shows nothing of them: this picture holds 1178 bytes of the 64438\n1 warning\n"},
        {"the picture start-up walks through", "console.bmp",
         BmpHeaders8(320, 198, ColourTable{}) + std::string(320 * 198, '\7'), 0, ""},
        {"the empty picture start-up makes", "console.bmp", "", 0, ""},
    };
    return cases;
}

// The message start-up stops with: what failed, then the detail, each on a line of its own.
std::string StartUpMessage(const std::string& output) {
    // The marker is 9 characters long, so this is where the reason begins. The output must hold an
    // error, or the search finds nothing and the position is meaningless; the caller sees to that
    // by leaving out rows with status 0.
    const size_t from = output.find(": error: ") + 9;
    const std::string reason = output.substr(from, output.find('\n', from) - from);
    // The first colon parts what failed from the detail, and later ones stay: "Not a number:
    // level.3dl, item 11: "abc"" becomes "Not a number" and, on the next line, "level.3dl, item
    // 11: "abc"".
    const size_t colon = reason.find(": ");
    return reason.substr(0, colon) + '\n' + reason.substr(colon + 2);
}

}  // namespace

TEST(BrokenFiles, EachFindingIsToldAtItsLineAndColumn) {
    for (const BrokenFile& c : BrokenFiles()) {
        SCOPED_TRACE(c.what);
        // A new folder for each row, so that no broken file of an earlier row can add findings to
        // this one.
        ScratchFolder folder;
        folder.Write(c.name, c.bytes);
        // The checker needs the neighbours as well: whether colour 250 shows as black is told from
        // the palette beside the level.
        AddShippedData();
        const ProgramEnd run = RunCheck({c.name});
        // Output is compared before the status, and none of the three checks ends the loop, so one
        // run reports the differences of all rows.
        EXPECT_EQ(run.out, c.output);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.status, c.status);
    }
}

TEST(BrokenFiles, EveryErrorIsTheOneStartUpStopsTheGameWith) {
    for (const BrokenFile& c : BrokenFiles()) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        folder.Write(c.name, c.bytes);
        AddShippedData();
        // One frame is enough, since the files are read in the start-up before it.
        const ProgramEnd game = RunProgramAs(Headless("frames 1\n"));
        // Warnings are for things the loader accepts, so the game has to start and finish normally
        // on these files.
        if (c.status == 0) {
            EXPECT_EQ(game.status, 0) << game.err;
            continue;
        }
        EXPECT_EQ(game.status, 1);
        // The inner search finds the end of the first line and the outer one the end of the
        // second, so what failed and its detail are compared and further lines are ignored. With
        // fewer line ends the search runs out and the whole text is taken.
        EXPECT_EQ(game.err.substr(0, game.err.find('\n', game.err.find('\n') + 1)), StartUpMessage(c.output));
    }
}

TEST(BrokenFiles, AFolderOrAMissingFileIsNamedWithoutAPlace) {
    ScratchFolder folder;
    // Two folders under names the game reads: the level can't be done without and is an error,
    // while start-up goes on without the picture, which makes that one a warning.
    std::filesystem::create_directory("level.3dl");
    std::filesystem::create_directory("console.bmp");
    // The two missing files are worded differently: gone.pal gets the message the game itself
    // gives for a file it can't find, gone.txt the system's reason.
    const ProgramEnd run = RunCheck({"level.3dl", "console.bmp", "gone.txt", "gone.pal"});
    // Findings come in the order of the arguments, and one closing line counts them over all four.
    EXPECT_EQ(run.out,
              "level.3dl: error: Cannot read level.3dl: Is a directory\n"
              "console.bmp: warning: a folder: start-up passes it over and goes on\n"
              "gone.txt: error: cannot be read: No such file or directory\n"
              "gone.pal: error: File not found: gone.pal\n"
              "3 errors and 1 warning\n");
    // One error is enough for status 1, whatever warnings stand beside it.
    EXPECT_EQ(run.status, 1);
}

}  // namespace vyrex
