// The command interpreter: variable access, markers, if, do and loop, gosub and return, print.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console_draw.h"
#include "console_test_helpers.h"
#include "fault/runtime_fault.h"
#include "support/test_support.h"

namespace vyrex {

namespace {

struct Console : TestGame {
    Console() { g().console.current = 10; }
    void Run(const std::string& line) { RunLine(g(), line); }
};

TEST(VariableAccess, WritesReadsAndReportsUnknownNames) {
    Console t;
    t.Run("dx! 2.5");
    EXPECT_EQ(t.g().state.dx, 2.5f);
    t.Run("dx! abc");
    EXPECT_EQ(t.g().state.dx, 0.0f) << "a word that is no number writes 0";
    t.Run("dy! = 2 + 3 * 4");
    // Operators apply from left to right without precedence: (2 + 3) * 4 is 20, where the usual
    // rules would give 14.
    EXPECT_EQ(t.g().state.dy, 20.0f);
    t.Run("dy!");
    EXPECT_EQ(t.g().console.resultValue, 20.0);
    EXPECT_EQ(StatusLineText(t.g()), "dy! = \"20\"");
    t.Run("gosub");
    EXPECT_EQ(StatusLineText(t.g()), "Your last command was invalid") << "a command word without its operand";
    t.Run("return now");
    EXPECT_EQ(StatusLineText(t.g()), "Your last command was invalid");
}

TEST(VariableAccess, AnAssignmentToVar1StoresThePreviousOperand) {
    Console t;
    t.Run("var1$ hello");
    EXPECT_EQ(t.g().state.var1str, "hello");
    t.Run("var1$ = 5");
    // The word = becomes the string operand but does not reach var1str, and neither does the 5.
    EXPECT_EQ(t.g().state.var1str, "hello");
    EXPECT_EQ(t.g().console.stringOperand, "=");
}

TEST(Markers, TakeTheCurrentLine) {
    Console t;
    // Pointers to members let one loop check five fields. Each is 0 or another line's number
    // unless its own marker word ran, and words after the marker do not matter.
    const std::vector<std::pair<std::string, int16_t ScriptState::*>> markers = {
        {"do", &ScriptState::doLine},
        {"start", &ScriptState::startLine},
        {"end extra words", &ScriptState::endLine},
        {"printstart", &ScriptState::printStartLine},
        {"printend", &ScriptState::printEndLine},
    };
    for (const auto& [line, field] : markers) {
        t.Run(line);
        EXPECT_EQ(t.g().script.*field, 10) << line;
    }
    // Set above 0 so that the reset made by run can be seen.
    t.g().script.callDepth = 3;
    t.Run("run");
    EXPECT_EQ(t.g().script.runRequest, 1);
    EXPECT_EQ(t.g().script.callDepth, 0);
    t.Run("doevents");
    EXPECT_EQ(t.g().script.yieldRequest, 1);
}

TEST(IfCommand, RunsTheCommandAfterATrueCondition) {
    struct IfCase {
        const char* line;
        // A value of 0 means the command did not run, since dx starts at 0 in each new game.
        float dx;
    };
    const std::vector<IfCase> cases = {
        {"if 1 < 2 then dx! 5", 5},
        {"if 1 > 2 then dx! 5", 0},
        {"if 1 < 2 and 3 > 2 then dx! 5", 5},
        {"if 1 < 2 and 3 < 2 then dx! 5", 0},
        {"if 1 < 2 or 3 < 2 then dx! 5", 5},
        {"if 1 < 2 xor 3 > 2 then dx! 5", 0},
        {"if 1 < 2 xor 3 < 2 then dx! 5", 5},
        {"if 1 < 2 then dx! = 2 + 3", 5},
        {"if 1 < 2 then if 2 < 3 then dx! 5", 5},
        {"if 1 < 2 then", 0},
    };
    for (const IfCase& c : cases) {
        Console t;
        t.Run(c.line);
        EXPECT_EQ(t.g().state.dx, c.dx) << c.line;
    }
}

TEST(IfCommand, EmptiesTheSlotsAfterTheMovedCommand) {
    Console t;
    t.Run("if 1 < 2 then print 7 8 9");
    // The command after then is moved to the front of the word slots. Words left over behind it
    // would be printed as well if those slots were not emptied.
    EXPECT_EQ(t.g().script.printText, "  7  8  9");
    // The condition up to then takes nine of the twelve words a line is split into, which leaves
    // print, 8 and 9.
    t.Run("if 1 < 2 and 2 < 3 then print 8 9");
    EXPECT_EQ(t.g().script.printText, "  8  9") << "a joined condition leaves room for three words";
}

TEST(LoopCommand, JumpsBackToDoUntilItsConditionHolds) {
    struct LoopCase {
        const char* line;
        // The do line, 4, when the loop goes round again, or 0 when it ends. A bare loop goes
        // round, and a condition that holds ends the loop after while just as after until.
        int16_t jumpTarget;
    };
    const std::vector<LoopCase> cases = {
        {"loop until 1 > 2", 4},
        {"loop until 2 > 1", 0},
        {"loop", 4},
        {"loop while dx! = 0", 0},
    };
    for (const LoopCase& c : cases) {
        Console t;
        t.g().console.current = 4;
        t.Run("do");
        t.g().console.current = 9;
        t.Run(c.line);
        EXPECT_EQ(t.g().script.jumpTarget, c.jumpTarget) << c.line;
        EXPECT_EQ(t.g().script.loopMode, 0);
    }
    Console t;
    t.Run("loop until 1 > 2");
    EXPECT_EQ(t.g().script.jumpTarget, 0) << "no do since the start: a target of 0 is no jump";
}

TEST(GosubAndReturn, CallTheLabelAndComeBack) {
    Console t;
    t.g().console.lines[30] = "  sub1:  ";
    t.g().console.lines[40] = "sub2: the other one";
    t.g().script.doLine = 8;
    t.Run("gosub sub1");
    EXPECT_EQ(t.g().script.jumpTarget, 30);
    EXPECT_EQ(t.g().script.callDepth, 1);
    // The line after the call, 10 + 1.
    EXPECT_EQ(t.g().script.returnLines[0], 11);
    t.g().console.current = 31;
    t.g().script.doLine = 33;
    t.Run("gosub sub2");
    EXPECT_EQ(t.g().script.jumpTarget, 40);
    EXPECT_EQ(t.g().script.returnLines[1], 32);
    EXPECT_EQ(t.g().script.returnDoLines[1], 33);

    t.Run("return");
    EXPECT_EQ(t.g().script.jumpTarget, 32);
    EXPECT_EQ(t.g().script.doLine, 33);
    t.Run("return");
    EXPECT_EQ(t.g().script.jumpTarget, 11);
    // doLine was 33 until this return, so the 8 comes from what the first gosub saved. A called
    // routine may therefore run its own do without harming the caller's loop.
    EXPECT_EQ(t.g().script.doLine, 8);
    EXPECT_EQ(t.g().script.callDepth, 0);
    // Cleared so that the 11 below is the work of the third return and not left from the second.
    t.g().script.jumpTarget = 0;
    t.Run("return");
    EXPECT_EQ(t.g().script.callDepth, 0) << "return with no open call reuses entry 0";
    EXPECT_EQ(t.g().script.jumpTarget, 11);
}

TEST(GosubAndReturn, AMissingLabelSendsTheScriptToTheLastLine) {
    Console t;
    t.g().console.lines[700] = "nowhere:";
    t.Run("gosub nowhere");
    EXPECT_EQ(t.g().script.jumpTarget, 700);
}

TEST(GosubAndReturn, ACallWithElevenOpenIsRefused) {
    Console t;
    t.g().console.lines[50] = "deep:";
    for (int call = 0; call < 11; ++call) t.Run("gosub deep");
    EXPECT_EQ(t.g().script.callDepth, 11);
    t.g().script.jumpTarget = 0;
    t.g().console.current = 60;
    t.Run("gosub deep");
    EXPECT_EQ(t.g().script.callDepth, 11);
    EXPECT_EQ(t.g().script.jumpTarget, 0);
    EXPECT_EQ(StatusLineText(t.g()), "Your last command was invalid");
    for (int16_t entry : t.g().script.returnLines) EXPECT_EQ(entry, 11);

    t.g().console.current = 700;
    t.g().script.callDepth = 0;
    t.Run("gosub deep");
    // The line after the call would be 701, so the return line is held at 700.
    EXPECT_EQ(t.g().script.returnLines[0], 700) << "a return line stays inside the buffer";
}

TEST(PrintCommand, BuildsItsText) {
    struct PrintCase {
        const char* line;
        // A number follows one blank plus its own sign place, so 7 gets two blanks and -2.5 gets
        // one. A quote closed within its first word gets a blank before it, and one running over
        // several words does not. The line with eleven numbers fits the twelve words of a split,
        // so stopping after 9 is print's own limit.
        std::string text;
    };
    const std::vector<PrintCase> cases = {
        {"print \"a b\" 5", "a b  5"},
        {"print \"hello\"", " hello"},
        {"print 7", "  7"},
        {"print -2.5 0", " -2.5  0"},
        {"print \"x 0 y\"", "x 0 y"},
        {"print \"tail\"dropped", " tail"},
        {"print nosuch!", "  0"},
        {"print 1 2 3 4 5 6 7 8 9 10 11", "  1  2  3  4  5  6  7  8  9"},
    };
    for (const PrintCase& c : cases) {
        Console t;
        t.Run(c.line);
        EXPECT_EQ(t.g().script.printText, c.text) << c.line;
        EXPECT_EQ(t.g().script.quoteMode, 0) << c.line;
    }
}

TEST(PrintCommand, ReadsVariablesAndCarriesAnOpenQuoteOver) {
    Console t;
    t.Run("dx! 5");
    t.Run("print dx! nosuch!");
    EXPECT_EQ(t.g().script.printText, "  5  0");
    // The unknown name prints as 0 and still leaves its error in the first word slot.
    EXPECT_EQ(t.g().console.words[0], "invalid command");

    t.Run("print \"an open");
    EXPECT_EQ(t.g().script.printText, "an open");
    EXPECT_EQ(t.g().script.quoteMode, 1);
    t.Run("print dx! quote\" 5");
    // The quote left open by the line before makes dx! plain text here, up to the closing quote.
    // Only the mode carries over: the text itself starts anew.
    EXPECT_EQ(t.g().script.printText, " dx! quote  5");
    EXPECT_EQ(t.g().script.quoteMode, 0);
}

TEST(PrintCommand, ANameIsReadBeforeItsBlankIsAppended) {
    // A lookup that faults (a function word without its closing parenthesis) leaves the text as
    // the words before it built it, with no blank waiting for the value that never came.
    struct FaultCase {
        const char* line;
        std::string text;
    };
    const std::vector<FaultCase> cases = {
        {"print 1 sin(30", "  1"},
        {"print \"a\" cos(", " a"},
        {"print sin(1", ""},
    };
    for (const FaultCase& c : cases) {
        Console t;
        EXPECT_THROW(t.Run(c.line), RuntimeFault) << c.line;
        EXPECT_EQ(t.g().script.printText, c.text) << c.line;
    }
}

}  // namespace

}  // namespace vyrex
