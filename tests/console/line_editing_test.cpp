// The console line: splitting into words, the editing keys, opening and closing, the view and status line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console_draw.h"
#include "console/console_keys.h"
#include "console_test_helpers.h"
#include "support/test_support.h"

namespace vyrex {

namespace {

struct TypedConsole : TestGame {
    TypedConsole() {
        g().console.current = 6;
        OpenConsole(g());
    }
};

// Empty slots are skipped, so the result gives the words in slot order but would not reveal a gap
// between them.
std::vector<std::string> StoredWords(const Game& g) {
    std::vector<std::string> stored;
    for (const std::string& word : g.console.words) {
        if (!word.empty()) stored.push_back(word);
    }
    return stored;
}

struct SplitCase {
    const char* line;
    std::vector<std::string> words;
    bool executed;
};

// A trailing blank leaves nothing for the last word, so "5 " is stored but the command does not
// run. There are twelve slots: with thirteen words the last finds none and nothing runs, while
// twelve words do run and those after the 5 have no effect on dx.
TEST(SplitAndExecute, StoresWordsAndDispatchesOnlyWhenTheLastWordFoundASlot) {
    const std::vector<SplitCase> cases = {
        {"dx!  =   5", {"dx!", "=", "5"}, true},
        {"   dx! 5", {"dx!", "5"}, true},
        {"dx!  =   5 ", {"dx!", "=", "5"}, false},
        {"dx! 5 a b c d e f g h i j k", {"dx!", "5", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}, false},
        {"dx! 5 a b c d e f g h i j", {"dx!", "5", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}, true},
        {"     ", {}, false},
    };
    for (const SplitCase& c : cases) {
        TestGame t;
        t.g().console.current = 6;
        RunLine(t.g(), c.line);
        EXPECT_EQ(StoredWords(t.g()), c.words) << c.line;
        // dx doubles as the sign of execution: 5 if the command ran, otherwise its initial 0.
        EXPECT_EQ(t.g().state.dx, c.executed ? 5.0f : 0.0f) << c.line;
        EXPECT_EQ(t.g().console.lines[6], c.line) << "the line is put back";
        EXPECT_EQ(t.g().console.savedLine, c.line);
    }
}

// Splitting uses up the current line word by word, and the full text is put back only after the
// command returns. A fault skips that step, so the last word, "0", remains.
TEST(SplitAndExecute, AFaultLeavesTheLineHoldingItsLastWord) {
    TestGame t;
    t.g().console.current = 6;
    EXPECT_THROW(RunLine(t.g(), "dx!  = 1 / 0"), RuntimeFault);
    EXPECT_EQ(t.g().console.lines[6], "0");
}

TEST(SplitAndExecute, HandlesVeryLongLinesAndWords) {
    TestGame t;
    t.g().console.current = 6;
    const std::string blanks(100000, ' ');
    // However long, a run of blanks only separates, so this is the two-word command dx! 7.
    RunLine(t.g(), blanks + "dx!" + blanks + "7");
    EXPECT_EQ(t.g().state.dx, 7.0f);

    const std::string longWord(100000, 'q');
    RunLine(t.g(), longWord);
    EXPECT_EQ(t.g().console.lines[6], longWord);
    EXPECT_EQ(StatusLineText(t.g()), "Your last command was invalid");
}

// startLine is set before the keys are sent; line is the text expected on the line where current
// ends, not on the one where it started.
struct KeyCase {
    const char* what;
    int16_t startLine;
    std::vector<std::string> keys;
    std::string line;
    int16_t current;
};

TEST(ConsoleKeyHandler, EditingKeys) {
    const std::vector<KeyCase> cases = {
        {"a b c BkSp BkSp", 6, {"a", "b", "c", kBackspaceKey, kBackspaceKey}, "a", 6},
        {"BkSp on an empty line", 6, {kBackspaceKey}, "", 6},
        {"PgUp at 6 keeps 6", 6, {kPageUpKey}, "", 6},
        {"current below 6 is raised", 2, {"x"}, "x", 6},
        {"PgDn moves on", 6, {kPageDownKey, "y"}, "y", 7},
        {"PgDn stops at the last line", 700, {kPageDownKey, "z"}, "z", 700},
        {"Enter on an empty line does nothing", 6, {kEnterKey}, "", 6},
        {"Enter on blanks advances without executing", 6, {" ", " ", kEnterKey}, "", 7},
        {"ignored: tilde, DEL, tab, arrows, F1", 6, {"~", "\x7f", "\t", ExtendedKey(72), ExtendedKey(59)}, "", 6},
        {"character 125 is typed", 6, {"}"}, "}", 6},
    };
    for (const KeyCase& c : cases) {
        TypedConsole t;
        t.g().console.current = c.startLine;
        for (const std::string& key : c.keys) ConsoleKeyHandler(t.g(), key);
        EXPECT_EQ(t.g().console.current, c.current) << c.what;
        EXPECT_EQ(t.g().console.lines[static_cast<size_t>(c.current)], c.line) << c.what;
        EXPECT_EQ(t.g().state.dx, 0.0f) << c.what;
    }
}

TEST(ConsoleKeyHandler, EnterExecutesAndAdvancesButStopsAtTheLastLine) {
    TypedConsole t;
    Submit(t.g(), "dx! 3");
    EXPECT_EQ(t.g().state.dx, 3.0f);
    EXPECT_EQ(t.g().console.current, 7);
    EXPECT_EQ(t.g().console.lines[6], "dx! 3");

    t.g().console.current = 700;
    Submit(t.g(), "dy! 4");
    EXPECT_EQ(t.g().state.dy, 4.0f);
    EXPECT_EQ(t.g().console.current, 700);
}

TEST(ConsoleKeyHandler, TakesTheKeyOverAndStopsTurning) {
    TypedConsole t;
    t.g().state.thetarate = 2;
    t.g().state.sthetarate = 3;
    t.g().state.keytext = "k";
    // The key passed in is the very field the handler clears, yet its character must still arrive
    // on the line.
    ConsoleKeyHandler(t.g(), t.g().state.keytext);
    EXPECT_EQ(t.g().console.lines[6], "k");
    EXPECT_EQ(t.g().state.keytext, "");
    EXPECT_EQ(t.g().state.thetarate, 0.0f);
    EXPECT_EQ(t.g().state.sthetarate, 0.0f);

    t.g().state.thetarate = 2;
    ConsoleKeyHandler(t.g(), "");
    EXPECT_EQ(t.g().state.thetarate, 2.0f) << "no key, no effect";
}

// The pending key is cleared before the line executes. Were it cleared afterwards, the fault would
// leave Enter in keytext and the same line would run again on the next pass. The move to the next
// line comes after execution, so current is still 6.
TEST(ConsoleKeyHandler, AFaultingLineRunsOnce) {
    TypedConsole t;
    TypeKeys(t.g(), "dx! = sin(30");
    t.g().state.keytext = kEnterKey;
    EXPECT_THROW(ConsoleKeyHandler(t.g(), t.g().state.keytext), RuntimeFault);
    EXPECT_EQ(t.g().state.keytext, "");
    EXPECT_EQ(t.g().console.current, 6);
}

TEST(DrawConsole, OpensInEightFramesAndClosesFromFullHeightOnEscOrBackquote) {
    for (const std::string& closeKey : {kEscapeKey, std::string("`")}) {
        TypedConsole t;
        EXPECT_FALSE(t.machine.keyboardHooked());
        DrawConsole(t.g());
        DrawConsole(t.g());
        EXPECT_EQ(t.g().console.height, 2.0f);
        // Closing does not start from the height reached so far: after two frames the height jumps
        // from 2 to 8.
        ConsoleKeyHandler(t.g(), closeKey);
        EXPECT_EQ(t.g().console.height, 8.0f);
        EXPECT_EQ(t.g().console.opening, 0);
        // Each frame takes off 1, so seven leave a height of 1 with the console still open. The
        // eighth reaches 0, and only then is the keyboard hooked again.
        for (int frame = 1; frame <= 7; ++frame) DrawConsole(t.g());
        EXPECT_EQ(t.g().console.open, 1);
        EXPECT_FALSE(t.machine.keyboardHooked());
        DrawConsole(t.g());
        EXPECT_EQ(t.g().console.open, 0);
        EXPECT_EQ(t.g().console.height, 0.0f);
        EXPECT_TRUE(t.machine.keyboardHooked());
        EXPECT_FALSE(t.g().ended) << "Esc in the console does not end the game";
    }
}

// A row is forty characters, counting the colon and the cursor block. 38 characters fill it
// exactly (1 + 38 + 1); with 39 the view starts at 2 and the colon drops out. For 100000 the full
// text is 100002 long, so its last forty begin at 99963.
TEST(DrawConsole, ViewStartKeepsTheLastFortyCharactersInView) {
    struct ViewCase {
        size_t length;
        int32_t viewStart;
        std::string row, rowAbove;
    };
    const std::string cursor(1, static_cast<char>(219));
    const std::vector<ViewCase> cases = {
        {37, 1, ":" + std::string(37, 'x') + cursor, ":12345"},
        {38, 1, ":" + std::string(38, 'x') + cursor, ":12345"},
        {39, 2, std::string(39, 'x') + cursor, "12345"},
        {100000, 99963, std::string(39, 'x') + cursor, ""},
    };
    for (const ViewCase& c : cases) {
        TypedConsole t;
        t.g().console.lines[6] = std::string(c.length, 'x');
        t.g().console.lines[5] = "12345";
        DrawConsole(t.g());
        EXPECT_EQ(t.g().console.viewStart, c.viewStart) << c.length;
        EXPECT_EQ(ConsoleRowText(t.g(), 7), c.row) << c.length;
        EXPECT_EQ(ConsoleRowText(t.g(), 6), c.rowAbove) << "rows above scroll with the current line";
    }
}

TEST(DrawConsole, RowsShowTheSevenLinesEndingAtTheCurrentOne) {
    TypedConsole t;
    for (int n = 1; n <= 10; ++n) Submit(t.g(), "var1! " + std::to_string(n));
    EXPECT_EQ(t.g().console.current, 16);
    DrawConsole(t.g());
    for (int row = 1; row <= 6; ++row) {
        EXPECT_EQ(ConsoleRowText(t.g(), row), ":" + t.g().console.lines[static_cast<size_t>(9 + row)]);
    }
    EXPECT_EQ(ConsoleRowText(t.g(), 1), ":var1! 5");
    EXPECT_EQ(ConsoleRowText(t.g(), 7), ":" + std::string(1, static_cast<char>(219)));

    t.g().console.current = 2;
    EXPECT_EQ(ConsoleRowText(t.g(), 1), ":") << "lines above line 0 show empty";
}

// "invalid command" in slot 0 decides first, even when slot 1 is filled. With slot 1 filled the
// two words are quoted; with slot 0 alone the value is shown, without the blank FormatNumber puts
// before a positive number. An empty slot 0 gives no text, whatever the result is.
TEST(StatusLineText, ThreeFormsFromTheWordSlots) {
    struct StatusCase {
        std::string word0, word1;
        double result;
        std::string text;
    };
    const std::vector<StatusCase> cases = {
        {"dx!", "5", 0, "Your last command was \"dx! 5\""},
        {"invalid command", "", 0, "Your last command was invalid"},
        {"invalid command", "5", 0, "Your last command was invalid"},
        {"dx!", "", 0.5, "dx! = \".5\""},
        {"theta!", "", -2.25, "theta! = \"-2.25\""},
        {"", "", 3, ""},
    };
    for (const StatusCase& c : cases) {
        TestGame t;
        t.g().console.words[0] = c.word0;
        t.g().console.words[1] = c.word1;
        t.g().console.resultValue = c.result;
        EXPECT_EQ(StatusLineText(t.g()), c.text) << c.word0 << " " << c.word1;
    }
}

TEST(StatusLineText, ShowsTheWordsStoredBeforeAStoppedSplit) {
    TestGame t;
    t.g().console.current = 6;
    RunLine(t.g(), "dx!  =   5 ");
    // Only slots 0 and 1 are shown, so the stored "5" does not appear.
    EXPECT_EQ(StatusLineText(t.g()), "Your last command was \"dx! =\"");
    RunLine(t.g(), "dx! 0.1");
    RunLine(t.g(), "dx!");
    // The value went through a single-precision field, so reading it back shows the nearest single
    // to 0.1.
    EXPECT_EQ(StatusLineText(t.g()), "dx! = \".1000000014901161\"");
}

}  // namespace

}  // namespace vyrex
