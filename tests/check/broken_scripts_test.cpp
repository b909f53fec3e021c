// vyrex-check over a table of broken console scripts, each finding and its place exact, and each
// script loaded and run in the game, which shows the fault, the invalid line or the line left
// unreached that the checker named.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "check/check_support.h"
#include "support/test_support.h"

namespace vyrex {

namespace {

// The exact status text the game leaves when its last line could not be obeyed. A row may ask for
// it only if the offending line stands directly before end, because
// TheGameShowsWhatTheCheckerNamed asserts that order before it compares the text.
constexpr const char* kInvalid = "Your last command was invalid";

// What the game shows after the run: the fault that stopped it on the line named, or the status
// of the named line (the last one before end), and the records that tell what ran.
struct GameSees {
    // Empty means the run must not fault, and then its error output has to be empty too. Otherwise
    // this is the bare message: it must end a line of the error output after a colon and a blank,
    // and equal the dump's lastFault.
    std::string fault;
    // Empty means the status line is not compared, not that it must be blank.
    std::string status;
    // Each path is a section of the dump, one blank and a member, which Field splits again. The
    // numbers are compared for exact equality, so a fraction such as 0.50005877 has to be written
    // just as the dump gives it.
    std::vector<std::pair<std::string, double>> values;  // "game var1", "script running", ...
};

// One row serves both tests: name and text make the script file, status and output are what
// vyrex-check must return for it, and seconds and game belong to the run in the game.
struct BrokenScript {
    // Must end in a dot and three letters, as RunScriptInGame cuts off the last four characters to
    // type the load command: unknown.txt is loaded as unknown. It may hold no colon, since
    // NamedLine takes the first colon of the output for the end of the name.
    const char* name;
    std::string text;  // lines ended by CR LF, as the game saves them
    int status;
    // Compared whole, down to the closing count. The game test takes its named line from the first
    // finding, be it error or warning: inside.txt opens with a warning, so its named line is 6
    // although the error lies on 9.
    std::string output;
    // Game time left to the script after run is typed, turned into frames at 60 a second: 3 gives
    // 180 frames and 6 gives 360. A script still going then is dumped in mid-run.
    double seconds;
    GameSees game;
};

// Ends each entry with CR LF, the last one too, so that entry k of the list, counted from 1, is
// line k of the file and LineCount gets back the number of entries.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

const std::vector<BrokenScript>& BrokenScripts() {
    // Built on the first call and kept until the program ends, so both tests walk the same rows
    // and the reference returned stays valid.
    static const std::vector<BrokenScript> cases = {
        {"unknown.txt",
         Lines({"start", "steps! 0", "var1! 1", "goto there", "end"}),
         1,
         R"(unknown.txt:4:1: error: unknown command "goto" (there is no goto: a script jumps with gosub, )"
         R"(return and loop)
goto there
^~~~
1 error
)",
         3,
         {"", kInvalid, {{"game var1", 1}}}},
        {"misnamed.txt",
         Lines({"start", "var1! 1", "dxx! 5", "end"}),
         1,
         R"(misnamed.txt:3:1: error: unknown variable "dxx!" (did you mean "dx!"?)
dxx! 5
^~~~
1 error
)",
         3,
         {"", kInvalid, {{"game var1", 1}}}},
        {"readonly.txt",
         Lines({"start", "var1! 2", "adx! 5", "end"}),
         1,
         R"(readonly.txt:3:1: error: "adx!" can only be read: writing it reports an invalid command
adx! 5
^~~~
1 error
)",
         3,
         {"", kInvalid, {{"game var1", 2}}}},
        {"writeonly.txt",
         Lines({"start", "var1! 3", "jumpdown%", "end"}),
         1,
         R"(writeonly.txt:3:1: error: "jumpdown%" can only be written: reading it gives 0 and reports an )"
         R"(invalid command
jumpdown%
^~~~~~~~~
1 error
)",
         3,
         {"", kInvalid, {{"game var1", 3}}}},
        {"silent.txt",
         Lines({"start", "var1! = dxx! + 5", "end"}),
         1,
         R"(silent.txt:2:9: error: unknown variable "dxx!", which counts as 0 (did you mean "dx!"?)
var1! = dxx! + 5
        ^~~~
1 error
)",
         3,
         {"", "", {{"game var1", 5}}}},
        {"paren.txt",
         Lines({"start", "steps! 0", "var1! 1", "var2! = sin(30 * 2", "var3! 1", "end"}),
         1,
         R"~(paren.txt:4:9: error: unbalanced parentheses: "sin(30" has no ")" after its "(", so the line )~"
         R"(faults here
var2! = sin(30 * 2
        ^~~~~~
1 error
)",
         3,
         {"Function argument without its closing parenthesis: sin(30", "", {{"game var1", 1}, {"game var3", 0}}}},
        {"divide.txt",
         Lines({"start", "var1! = 10 / 0", "var2! 1", "end"}),
         1,
         R"(divide.txt:2:14: error: division by zero: the line is abandoned here
var1! = 10 / 0
             ^
1 error
)",
         3,
         {"Division by zero", "", {{"game var2", 0}}}},
        {"quote.txt",
         Lines({"start", "print \"the gate", "end"}),
         1,
         R"(quote.txt:2:7: error: unbalanced quotes: the text this quote opens is not closed on the line, so )"
         R"(it goes on in the next print
print "the gate
      ^~~~
1 error
)",
         3,
         {"", "", {{"script quoteMode", 1}}}},
        {"relation.txt",
         Lines({"start", "steps! 0", "var1! 1", "if var1! => 0 then var2! 1", "end"}),
         1,
         R"(relation.txt:4:10: error: unknown relation "=>": the condition is always false (the relations are )"
         R"(<, >, =, <>, <= and >=)
if var1! => 0 then var2! 1
         ^~
1 error
)",
         3,
         {"", "", {{"game var1", 1}, {"game var2", 0}}}},
        {"missing.txt",
         Lines({"start", "steps! 0", "gosub nowhere", "var1! 1", "end"}),
         1,
         R"(missing.txt:3:7: error: no label "nowhere:" for this gosub: a gosub to a missing label ends the run
gosub nowhere
      ^~~~~~~
1 error
)",
         3,
         {"", "", {{"game var1", 0}, {"script running", 0}}}},
        {"late.txt",
         Lines({"start", "steps! 0", "gosub count", "var2! 1", "end", "count:", "var1! 1", "return"}),
         1,
         R"(late.txt:3:7: error: gosub count ends the run: its label lies after the script's end on line 5
gosub count
      ^~~~~
late.txt:6:1: note: the label is here, where no run goes
count:
^~~~~~
1 error
)",
         3,
         {"", "", {{"game var1", 0}, {"game var2", 0}}}},
        {"twice.txt",
         Lines(
             {"twice:", "var1! 1", "return", "twice:", "var2! 1", "return", "start", "steps! 0", "gosub twice", "end"}),
         1,
         R"(twice.txt:4:1: error: the label "twice:" is defined twice: gosub finds only the first, on line 1
twice:
^~~~~~
twice.txt:1:1: note: the first "twice:" is here
twice:
^~~~~~
twice.txt:6:1: warning: no gosub reaches this return
return
^~~~~~
1 error and 1 warning
)",
         3,
         {"", "", {{"game var1", 1}, {"game var2", 0}}}},
        {"inside.txt",
         Lines({"mysub:", "var1! 1", "return", "sub:", "var2! 1", "return", "start", "steps! 0", "gosub sub", "end"}),
         1,
         R"(inside.txt:6:1: warning: no gosub reaches this return
return
^~~~~~
inside.txt:9:7: error: gosub sub jumps to line 1, the first line holding "sub:", which is not its label
gosub sub
      ^~~
inside.txt:1:3: note: labels are found anywhere in a line: this is found first
mysub:
  ^~~~
1 error and 1 warning
)",
         3,
         {"", "", {{"game var1", 1}, {"game var2", 0}}}},
        {"fallen.txt",
         Lines({"start", "gosub sub", "var1! 1", "sub:", "var2! = var2! + 1", "return", "end"}),
         1,
         R"(fallen.txt:6:1: error: return is reached with no gosub open: the lines above run on into this )"
         R"(subroutine (a subroutine belongs before start, where only gosub reaches it)
return
^~~~~~
1 error
)",
         // Six seconds on, a run of seven lines would long be over; this one is still going round.
         6,
         {"", "", {{"game var2", 5}, {"script running", 1}}}},
        {"nostart.txt",
         Lines({"steps! 0", "var1! 1", "end"}),
         1,
         R"(nostart.txt:3:1: error: the script has no start: no line holds "start", so load sets no start )"
         R"(marker and run begins at an earlier script's start, or at the console's top
end
^~~
1 error
)",
         3,
         {"", "", {{"script startLine", 0}}}},
        {"noend.txt",
         Lines({"start", "steps! 0", "var1! 1"}),
         1,
         R"(noend.txt:1:1: error: the script has no end: no line holds "end", so load sets no end marker and )"
         R"(run stops after this line
start
^~~~~
1 error
)",
         3,
         {"", "", {{"script endLine", 0}, {"game var1", 0}}}},
        {"after.txt",
         Lines({"start", "steps! 0", "var1! 1", "end", "later:", "var2! 1", "return"}),
         0,
         R"(after.txt:5:1: warning: the label "later:" is never reached: it lies after the script's end on line 4
later:
^~~~~~
1 warning
)",
         3,
         {"", "", {{"game var1", 1}, {"game var2", 0}}}},
        {"restart.txt",
         Lines({"start", "steps! 0", "var1! 1", "var1$ restart", "var2! 1", "end"}),
         0,
         R"(restart.txt:4:9: warning: load makes this line the script's start, as it holds "start": run begins )"
         R"(here
var1$ restart
        ^~~~~
restart.txt:1:1: note: the start written here is passed over
start
^~~~~
1 warning
)",
         3,
         {"", "", {{"game var1", 0}, {"game var2", 1}}}},
        {"blank.txt",
         Lines({"start", "steps! 0", "var1! 1 ", "var2! 1", "end"}),
         0,
         R"(blank.txt:3:8: warning: this line is never run: it ends with a blank
var1! 1 )"
         "\n"
         R"(       ^
1 warning
)",
         3,
         {"", "", {{"game var1", 0}, {"game var2", 1}}}},
        // Taken otherwise than written: the minus before sin( and the 5 of 5abc are all the game
        // reads, the line of 13 words never runs, and the loop's while is read as until.
        {"warnings.txt",
         Lines({"start", "open spots.dat", "input inispeed", "save averylongname", "load prog.txt", "var2! var1!",
                "var1! 5abc", "var1$ = 5", "var2! = sin(0)", "var2! = -sin(30)", "if 0.0 < 1 if dx! 5",
                "var3! = 2 + 3 * 4", "var1! 1 2 3 4 5 6 7 8 9 10 11 12", "do it now", "loop while var1! > 3", "end"}),
         0,
         R"~(warnings.txt:2:15: warning: open without input only closes the data file
open spots.dat
              ^
warnings.txt:3:1: warning: no line of this script opens a data file (open FILE input): input )~"
         R"~(faults unless one is open
input inispeed
^~~~~
warnings.txt:3:7: warning: input "inispeed" reads nothing: only a name with !, % or $ is read into
input inispeed
      ^~~~~~~~
warnings.txt:4:6: warning: save writes "averylon.txt": it keeps the name's first 8 characters, up )~"
         R"~(to its first dot
save averylongname
     ^~~~~~~~~~~~~
warnings.txt:5:1: warning: load puts the file's lines after this one, over the rest of this script
load prog.txt
^~~~
warnings.txt:5:6: warning: load adds .txt to the name: this loads "prog.txt.txt"
load prog.txt
     ^~~~~~~~
warnings.txt:6:7: warning: "var1!" is not a number: this writes 0 into var2! (var2! = var1! copies )~"
         R"~(its value)
var2! var1!
      ^~~~~
warnings.txt:7:7: warning: only the number at the start of "5abc" is read
var1! 5abc
      ^~~~
warnings.txt:8:7: warning: an assignment to "var1$" stores the text the line before it left, not a )~"
         R"~(value: write var1$ TEXT
var1$ = 5
      ^
warnings.txt:9:13: warning: a zero argument is read as a name: "sin(0)" gives 0 all the same, and )~"
         R"~(reports an invalid command
var2! = sin(0)
            ^
warnings.txt:10:9: warning: the text before the function's name or after its ")" in "-sin(30)" is )~"
         R"~(not read
var2! = -sin(30)
        ^~~~~~~~
warnings.txt:11:4: warning: "0.0" is read as a name, as only the word 0 is the number zero here: )~"
         R"~(it gives 0 and reports an invalid command
if 0.0 < 1 if dx! 5
   ^~~
warnings.txt:11:12: warning: the word after the condition, "if", is skipped as then would be
if 0.0 < 1 if dx! 5
           ^~
warnings.txt:12:15: warning: terms are combined from left to right, without precedence: this is (2 )~"
         R"~(+ 3) * 4
var3! = 2 + 3 * 4
              ^
warnings.txt:13:31: warning: this line is never run: it has more than 12 words
var1! 1 2 3 4 5 6 7 8 9 10 11 12
                              ^~
warnings.txt:14:4: warning: the words from here on are not read: do takes no word after it
do it now
   ^~~~~~
warnings.txt:15:6: warning: the word after loop, "while", is skipped as until would be: loop )~"
         R"~(repeats until its condition holds
loop while var1! > 3
     ^~~~~
17 warnings
)~",
         6,
         {"", "", {{"game var1", 5}, {"game var2", 0.50005877}, {"game var3", 20}, {"script running", 0}}}},
    };
    return cases;
}

// The line of the first finding: "name.txt:LINE:COLUMN: ...".
int NamedLine(const std::string& output) {
    // For paren.txt:4:9 the first colon is at index 9 and the next at 11, so one character from
    // index 10 is read, the 4. Output without a line number after the name makes stoi throw, so a
    // row needs a located finding first.
    const size_t first = output.find(':');
    return std::stoi(output.substr(first + 1, output.find(':', first + 1) - first - 1));
}

// Counts line feeds, so a last line without one would be missed; Lines leaves no such line. The
// result is the number of PgDn presses in RunScriptInGame, one for each line of the file.
int LineCount(const std::string& text) {
    int lines = 0;
    for (const char c : text) lines += c == '\n';
    return lines;
}

// Lines count from 1, as in the checker's output. A number past the end gives an empty string when
// the text ends with a line feed, because the failed getline clears what was read before.
std::string LineOf(const std::string& text, int line) {
    std::istringstream in(text);
    std::string read;
    for (int k = 0; k < line && std::getline(in, read);) ++k;
    // getline drops only the line feed; with the carriage return left on, the comparison with end
    // would fail. An empty line has no last character to look at.
    if (!read.empty() && read.back() == '\r') read.pop_back();
    return read;
}

double Field(const JsonValue& dump, const std::string& path) {
    const size_t blank = path.find(' ');
    return dump[path.substr(0, blank)][path.substr(blank + 1)].number();
}

}  // namespace

TEST(BrokenScripts, EachFindingIsToldAtItsLineAndColumn) {
    for (const BrokenScript& c : BrokenScripts()) {
        SCOPED_TRACE(c.name);
        // A fresh folder for each row keeps the files of one row away from the next. It must exist
        // before RunCheck, which is given the bare name and works in the current folder.
        ScratchFolder folder;
        folder.Write(c.name, c.text);
        const ProgramEnd run = RunCheck({c.name});
        EXPECT_EQ(run.out, c.output);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.status, c.status);
    }
}

TEST(BrokenScripts, TheGameShowsWhatTheCheckerNamed) {
    for (const BrokenScript& c : BrokenScripts()) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        AddShippedData();
        folder.Write(c.name, c.text);
        const GameRun run = RunScriptInGame(c.name, LineCount(c.text), c.seconds);
        // Even a script that faults must let the game end with status 0, as the rows paren.txt and
        // divide.txt require. A failure here leaves the whole test, so the rows after it are not
        // tried.
        ASSERT_EQ(run.end.status, 0) << run.end.err;
        const int named = NamedLine(c.output);
        if (!c.game.fault.empty()) {
            // The fault stopped the run on the named line, which stays the console's current line.
            EXPECT_NE(run.end.err.find(": " + c.game.fault + "\n"), std::string::npos) << run.end.err;
            EXPECT_EQ(run.dump["console"]["current"].number(), ConsoleLineOf(named));
            EXPECT_EQ(run.dump["lastFault"].text, c.game.fault);
        } else {
            // The run reports faults on standard error, so an empty one shows that no line
            // faulted, even where the checker found an error: in silent.txt the unknown name just
            // counts as 0.
            EXPECT_EQ(run.end.err, "");
        }
        if (!c.game.status.empty()) {
            // The named line is the last the run ran, so the status line still tells of it.
            EXPECT_EQ(LineOf(c.text, named + 1), "end");
            EXPECT_EQ(run.dump["console"]["status"].text, c.game.status);
        }
        // A value tells which lines ran and how they were read: in silent.txt 0 + 5 gives 5, in
        // warnings.txt (2 + 3) * 4 gives 20, and in divide.txt var2 stays 0 as the line after the
        // fault is not reached.
        for (const auto& [path, value] : c.game.values) EXPECT_EQ(Field(run.dump, path), value) << path;
    }
}

}  // namespace vyrex
