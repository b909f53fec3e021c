// Where things stand: the line and column the game's item reader and line split give each item and
// word, and the line with its caret as a finding shows them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/check/findings_printer.h"
#include "console/interpreter.h"
#include "fault/runtime_fault.h"
#include "support/test_support.h"
#include "world/number_file.h"

namespace vyrex {

// Checks where the reader of number files, the splitter of console lines and the marking of a
// fault say things stand. Items are placed by line and column counted from 1, while words are
// placed by byte offsets counted from 0. The tests share no state. The first hands the file a
// vector before reading and finds one place in it for each item read.
TEST(ItemPlaces, EachItemKeepsItsLineAndColumnWhateverTheSeparators) {
    ScratchFolder folder;
    folder.Write("items.3dl", "1,2 ,  3\r\n\t4\n\n  -5e2 , +6\n7");
    NumberFile file("items.3dl");
    std::vector<ItemPlace> places;
    file.KeepPlaces(places);
    for (int k = 0; k < 7; ++k) file.ReadSingle();
    struct Expected {
        int64_t line, column;
        const char* text;
    };
    const Expected expected[] = {{1, 1, "1"},    {1, 3, "2"},   {1, 8, "3"}, {2, 2, "4"},
                                 {4, 3, "-5e2"}, {4, 10, "+6"}, {5, 1, "7"}};
    ASSERT_EQ(places.size(), 7u);
    for (size_t k = 0; k < places.size(); ++k) {
        EXPECT_EQ(places[k].line, expected[k].line) << k;
        EXPECT_EQ(places[k].column, expected[k].column) << k;
        EXPECT_EQ(places[k].text, expected[k].text) << k;
    }
    // Past the end the place is where the file stops.
    EXPECT_THROW(file.ReadSingle(), RuntimeFault);
    EXPECT_EQ(file.LastPlace().line, 5);
    EXPECT_EQ(file.LastPlace().column, 2);
}

TEST(LinePlaces, TheSplitGivesWhereEachWordStandsAndWhetherTheLineRuns) {
    const struct {
        const char* line;
        std::vector<size_t> starts;
        // False when the line ends in a blank, is empty or holds a thirteenth word: the split
        // keeps twelve words and drops the m.
        bool runs;
    } cases[] = {
        {"dx!  =   5", {0, 5, 9}, true},
        {"   dx! 5", {3, 7}, true},
        {"dx! 5 ", {0, 4}, false},
        {"a b c d e f g h i j k l", {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22}, true},
        {"a b c d e f g h i j k l m", {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22}, false},
        {"dx!\t5", {0}, true},
        {"", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const LineSplit split = SplitLine(c.line);
        std::vector<size_t> starts;
        for (size_t k = 0; k < split.count; ++k) starts.push_back(split.words[k].start);
        EXPECT_EQ(starts, c.starts);
        EXPECT_EQ(split.runs, c.runs);
    }
}

TEST(MarkedLines, TheCaretStandsUnderTheFaultAsTheLineIsShown) {
    const struct {
        std::string line;
        // Counted in bytes of the raw line from 1, while the caret is set by shown width. In the
        // tab case four bytes precede the x, but the tab is shown as two characters, so five
        // blanks precede the caret.
        int64_t column;
        size_t width;
        std::string shown;
    } cases[] = {
        {"1, 2, abc", 7, 3, "1, 2, abc\n      ^~~\n"},
        {"\t1, x", 5, 1, "\\t1, x\n     ^\n"},
        {"a\x01"
         "b",
         3, 1, "a\\x01b\n     ^\n"},
        {"caf\xc3\xa9 x", 7, 1, "caf\xc3\xa9 x\n     ^\n"},
        {"end", 4, 1, "end\n   ^\n"},
        // A long line is shown from 40 bytes before the fault, 100 bytes of it.
        {std::string(150, 'a') + "x" + std::string(150, 'b'), 151, 1,
         "..." + std::string(40, 'a') + "x" + std::string(59, 'b') + "...\n" + std::string(43, ' ') + "^\n"},
        {std::string(150, 'a') + "x" + std::string(20, 'b'), 151, 1,
         "..." + std::string(40, 'a') + "x" + std::string(20, 'b') + "\n" + std::string(43, ' ') + "^\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(MarkedLine(c.line, c.column, c.width), c.shown);
    }
}

}  // namespace vyrex
