// The evaluator: operands, left-to-right assignments, the three functions and conditions.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "console/expressions.h"
#include "fault/runtime_fault.h"
#include "support/test_support.h"

namespace vyrex {

namespace {

// Places words straight into the console's word slots, runs one evaluator function on them and
// reads the outcome back from the game's state, slots and evaluator registers. SetWords empties
// the slots before filling them from slot 0, so nothing left by an earlier command can pass for an
// operand. Word slot 0 doubles as the place where names are looked up, which is why so many checks
// look at what it holds afterwards: a name, a function word, or "invalid command". Looped cases
// each get a new TestGame, because a run rewrites slots and registers that the next one would
// read.
void SetWords(Game& g, std::initializer_list<const char*> words) {
    g.console.words = {};
    size_t slot = 0;
    for (const char* word : words) g.console.words[slot++] = word;
}

// A word whose number value is not 0 is a literal, and so is exactly "0"; any other word passes
// through slot 0 as a name or function. So "12abc" is 12, while "00" and "0.0" fail as names and
// merely end up as 0. "-dy!" is looked up whole: there is no negation, so it gives 0 and not -1.5.
TEST(Operand, LiteralsAreValuesAndEverythingElseIsLookedUp) {
    struct Case {
        const char* word;
        double value;
        const char* slot0;  // what the operand leaves in word slot 0
    };
    const Case cases[] = {
        {"5", 5, "before"},
        {"-3.5", -3.5, "before"},
        {"0", 0, "before"},
        {"12abc", 12, "before"},
        {"dy!", 1.5, "dy!"},
        {"00", 0, "invalid command"},
        {"0.0", 0, "invalid command"},
        {"-dy!", 0, "invalid command"},
        {"foo", 0, "invalid command"},
        {"sin(30)", 0.5000587884564354, "sin(30)"},
    };
    for (const Case& c : cases) {
        TestGame t;
        Game& g = t.g();
        g.state.dy = 1.5f;
        // A marker: if it is still there afterwards, the operand was taken as a literal and never
        // reached the lookup.
        g.console.words[0] = "before";
        EvaluateOperand(g, c.word);
        EXPECT_DOUBLE_EQ(g.eval.operandValue, c.value) << c.word;
        EXPECT_EQ(g.console.words[0], c.slot0) << c.word;
    }
}

// No operator binds tighter than another: 2 + 3 * 4 is (2 + 3) * 4 = 20, and 10 - 4 / 2 is 6 / 2 =
// 3. An unknown operator leaves the running value alone and its term is dropped, so 7 plus 3 + 1
// gives 8. At most four terms count: 1 + 2 + 3 + 4 + 5 stops at 10.
TEST(Assignment, CombinesTermsFromLeftToRight) {
    struct Case {
        std::initializer_list<const char*> words;
        double dx;
    };
    const Case cases[] = {
        {{"dx!", "=", "2", "+", "3", "*", "4"}, 20},
        {{"dx!", "=", "10", "/", "4"}, 2.5},
        {{"dx!", "=", "10", "-", "4", "/", "2"}, 3},
        {{"dx!", "=", "5", "+"}, 5},
        {{"dx!", "=", "7", "^", "3"}, 7},
        {{"dx!", "=", "7", "plus", "3", "+", "1"}, 8},
        {{"dx!", "=", "1", "+", "2", "+", "3", "+", "4", "+", "5"}, 10},
        {{"dx!", "=", "dy!", "*", "2"}, 3},
        {{"dx!", "=", "dx!", "+", "10"}, 14},
        {{"dx!", "=", "0"}, 0},
        {{"dx!", "="}, 0},
        {{"dx!", "=", "sin(30)", "*", "2"}, static_cast<float>(2 * 0.5000587884564354)},
    };
    for (const Case& c : cases) {
        TestGame t;
        Game& g = t.g();
        // A start value other than 0 lets "dx! = dx! + 10" prove it reads the old value (14), and
        // lets the cases ending in 0 prove that a store took place.
        g.state.dx = 4;
        g.state.dy = 1.5f;
        SetWords(g, c.words);
        EvaluateAssignment(g);
        EXPECT_EQ(g.state.dx, static_cast<float>(c.dx)) << *(c.words.begin() + 2);
        // Operands such as dy! overwrite slot 0, so the target's name has to be brought back from
        // savedName before the result is stored.
        EXPECT_EQ(g.console.words[0], "dx!");
        EXPECT_EQ(g.eval.savedName, "dx!");
    }
}

// 10 / 4 is 2.5, a tie, which goes to the even 2. Only the stored field is rounded; resultValue
// keeps 2.5.
TEST(Assignment, IntegerTargetsRoundTheResultHalvesToEven) {
    TestGame t;
    Game& g = t.g();
    SetWords(g, {"sortit%", "=", "10", "/", "4"});
    EvaluateAssignment(g);
    EXPECT_EQ(g.state.sortit, 2);
    EXPECT_EQ(g.console.resultValue, 2.5);
}

TEST(Assignment, LaterOperatorsAreCopiedIntoSlotThree) {
    TestGame t;
    Game& g = t.g();
    SetWords(g, {"dx!", "=", "1", "+", "2", "-", "3", "*", "4"});
    EvaluateAssignment(g);
    // Left to right this is ((1 + 2) - 3) * 4 = 0.
    EXPECT_EQ(g.state.dx, 0);
    // The last operator applied ends up in slot 3, over the "+" typed there, while slot 5 keeps
    // its own "-". Code that reads slot 3 after an assignment sees the copy.
    EXPECT_EQ(g.console.words[3], "*");
    EXPECT_EQ(g.console.words[5], "-");
    EXPECT_EQ(g.eval.operandValue, 4);
    EXPECT_EQ(g.eval.accumulator, 0);
}

// The target is checked only when the result is stored, so the sum is still worked out and
// resultValue holds 2.
TEST(Assignment, AnUnknownTargetIsReportedAndNothingIsStored) {
    TestGame t;
    Game& g = t.g();
    SetWords(g, {"foo!", "=", "1", "+", "1"});
    EvaluateAssignment(g);
    EXPECT_EQ(g.console.words[0], "invalid command");
    EXPECT_EQ(g.console.resultValue, 2);
}

// The four divisors reach 0 by different ways: the literal "0", two failed lookups and a variable
// that holds 0. The fault leaves before the store, so dx keeps its 4.
TEST(Assignment, DivisionByZeroIsAFaultAndStoresNothing) {
    for (const char* divisor : {"0", "0.0", "foo", "dz!"}) {
        TestGame t;
        Game& g = t.g();
        g.state.dx = 4;
        SetWords(g, {"dx!", "=", "1", "/", divisor});
        EXPECT_THROW(EvaluateAssignment(g), RuntimeFault) << divisor;
        EXPECT_EQ(g.state.dx, 4) << divisor;
    }
}

// The pi in use is slightly above the true one, so cos(90) falls just below 0 and sin(30) just
// above one half. Text around the call is ignored, and when a word contains both sin and cos, cos
// wins: "sin(60)cos(" yields the cosine of 60.
TEST(Function, TakesDegreesWithTheGamesPi) {
    struct Case {
        const char* word;
        double value;
    };
    const Case cases[] = {
        {"sin(90)", 0.9999999792626916},    {"cos(90)", -0.00020365317653499665}, {"tan(45)", 1.000203673918067},
        {"sin(30)", 0.5000587884564354},    {"sin(-30)", -0.5000587884564354},    {"xsin(30)junk", 0.5000587884564354},
        {"sin(60)cos(", 0.499882416174964},
    };
    for (const Case& c : cases) {
        TestGame t;
        Game& g = t.g();
        g.console.words[0] = c.word;
        EvaluateFunction(g);
        EXPECT_NEAR(g.console.resultValue, c.value, 1e-15) << c.word;
        EXPECT_EQ(g.console.words[0], c.word);
    }
}

// Unlike an operand, an argument of "0" is no literal here: any argument with number value 0 is
// looked up as a name. The function is still applied after a failed lookup, so cos(foo) is the
// cosine of 0, which is 1.
TEST(Function, AZeroArgumentIsLookedUpAsAName) {
    struct Case {
        const char* word;
        double value;
        const char* slot0;
    };
    const Case cases[] = {
        {"sin(0)", 0, "invalid command"},
        {"sin()", 0, "invalid command"},
        {"sin(dx!)", 0.9999999792626916, "dx!"},
        {"cos(foo)", 1, "invalid command"},
    };
    for (const Case& c : cases) {
        TestGame t;
        Game& g = t.g();
        g.state.dx = 90;
        g.console.words[0] = c.word;
        EvaluateFunction(g);
        EXPECT_NEAR(g.console.resultValue, c.value, 1e-15) << c.word;
        EXPECT_EQ(g.console.words[0], c.slot0) << c.word;
        EXPECT_EQ(g.eval.functionName, std::string(c.word).substr(0, 3)) << c.word;
    }
}

TEST(Function, AMissingOrMisplacedClosingParenthesisIsAFault) {
    for (const char* word : {"sin(30", ")sin(30", "sin(cos(30))", "tan("}) {
        TestGame t;
        t.g().console.words[0] = word;
        EXPECT_THROW(EvaluateFunction(t.g()), RuntimeFault) << word;
    }
    // The same fault must also pass out of an assignment when the broken call is one of its terms.
    TestGame t;
    SetWords(t.g(), {"dx!", "=", "1", "+", "sin(30"});
    EXPECT_THROW(EvaluateAssignment(t.g()), RuntimeFault);
}

// Names that cannot be found compare as 0, so foo < 1 holds, and so does -dx! = 0 although dx is
// 1.5. A relation that is not one of the six known spellings gives 0 whatever the numbers are: 1
// =< 2 and 1 == 1 are both false.
TEST(Condition, EachRelationComparesAsDoubles) {
    struct Case {
        const char* left;
        const char* relation;
        const char* right;
        int16_t result;
    };
    const Case cases[] = {
        {"1", "<", "2", 1},     {"2", "<", "2", 0},     {"3", ">", "2", 1},         {"2", ">", "2", 0},
        {"2", "=", "2", 1},     {"2", "=", "3", 0},     {"1", "<>", "2", 1},        {"2", "<>", "2", 0},
        {"2", "<=", "2", 1},    {"3", "<=", "2", 0},    {"2", ">=", "2", 1},        {"1", ">=", "2", 0},
        {"1", "=<", "2", 0},    {"1", "==", "1", 0},    {"1", "!=", "2", 0},        {"1", "", "2", 0},
        {"foo", "<", "1", 1},   {"0", "=", "bar", 1},   {"-dx!", "=", "0", 1},      {"dx!", ">", "1.25", 1},
        {"dx!", "=", "1.5", 1}, {"1.5", "=", "dy!", 0}, {"0.1", "<", "sin(30)", 1}, {"sin(30)", ">", "0.1", 1},
    };
    for (const Case& c : cases) {
        TestGame t;
        Game& g = t.g();
        g.state.dx = 1.5f;
        g.state.dy = 0.1f;
        SetWords(g, {"if", c.left, c.relation, c.right, "then"});
        EvaluateCondition(g);
        EXPECT_EQ(g.eval.conditionResult, c.result) << c.left << ' ' << c.relation << ' ' << c.right;
        EXPECT_EQ(g.eval.firstComparison, c.result);
        // With "then" in the join position no second comparison is made, and its register reads 0.
        EXPECT_EQ(g.eval.secondComparison, 0);
    }
}

// Only and, or and xor bring in the second comparison. With any other word there the first one
// decides alone: "then" keeps its 1 and "nand" its 0.
TEST(Condition, JoinWordsCombineTwoComparisons) {
    struct Case {
        const char* join;
        bool first;
        bool second;
        int16_t result;
    };
    const Case cases[] = {
        {"and", true, true, 1},   {"and", true, false, 0},  {"and", false, true, 0}, {"and", false, false, 0},
        {"or", true, true, 1},    {"or", true, false, 1},   {"or", false, true, 1},  {"or", false, false, 0},
        {"xor", true, true, 0},   {"xor", true, false, 1},  {"xor", false, true, 1}, {"xor", false, false, 0},
        {"then", true, false, 1}, {"nand", false, true, 0},
    };
    for (const Case& c : cases) {
        TestGame t;
        Game& g = t.g();
        SetWords(g, {"if", "1", c.first ? "<" : ">", "2", c.join, "3", c.second ? ">" : "<", "2", "then"});
        EvaluateCondition(g);
        EXPECT_EQ(g.eval.conditionResult, c.result) << c.join << c.first << c.second;
    }
}

TEST(Condition, TheSecondComparisonReusesSlotsTwoAndThree) {
    TestGame t;
    Game& g = t.g();
    SetWords(g, {"if", "1", "<", "2", "and", "dx!", ">=", "5", "then"});
    g.state.dx = 7;
    EvaluateCondition(g);
    EXPECT_EQ(g.eval.conditionResult, 1);
    EXPECT_EQ(g.eval.firstComparison, 1);
    EXPECT_EQ(g.eval.secondComparison, 1);
    // The relation and right operand of the second comparison are copied down over those of the
    // first, so the words "<" and "2" are gone afterwards.
    EXPECT_EQ(g.console.words[2], ">=");
    EXPECT_EQ(g.console.words[3], "5");
    EXPECT_EQ(g.console.words[0], "dx!");
    // operandValue holds the last operand evaluated. It is the left side's 7 and not the right
    // side's 5, so the right side is evaluated first and kept in compareRight.
    EXPECT_EQ(g.eval.operandValue, 7);
    EXPECT_EQ(g.eval.compareRight, 5);
}

}  // namespace

}  // namespace vyrex
