// The console variable registry: every name to its field, the one-way names, rounding and clamping.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <variant>

#include "console/registry.h"
#include "support/test_support.h"

namespace vyrex {

namespace {

using G = GameState;
using NumericField = std::variant<float G::*, int16_t G::*>;

// Checks that each console name reaches its own field of the game state, in both directions.
// SetVariable and GetVariable take the name from word slot 0 and exchange the number through
// resultValue; a name they refuse is replaced in slot 0 by "invalid command". NameCase holds a
// pointer to the expected field and the directions allowed, as some names can only be written and
// others only be read. FieldValue and SetField go to that field without the registry, so a mistake
// in its mapping cannot hide itself. The later tests cover the string variable, rounding, clamping
// and function words.
struct NameCase {
    const char* name;
    NumericField field;
    bool writable;
    bool readable;
};

// Every numeric console name, written out here on its own so that a name reaching the wrong
// field in the registry shows up.
const NameCase kNames[] = {
    {"constphi!", &G::constphi, true, true},
    {"dx!", &G::dx, true, true},
    {"dy!", &G::dy, true, true},
    {"dz!", &G::dz, true, true},
    {"sdx!", &G::sdx, true, true},
    {"sdy!", &G::sdy, true, true},
    {"sdz!", &G::sdz, true, true},
    {"sortit%", &G::sortit, true, true},
    {"dxspeed!", &G::dxspeed, true, true},
    {"dyspeed!", &G::dyspeed, true, true},
    {"dzspeed!", &G::dzspeed, true, true},
    {"theta!", &G::theta, true, true},
    {"phi!", &G::phi, true, true},
    {"stheta!", &G::stheta, true, true},
    {"sphi!", &G::sphi, true, true},
    {"speed!", &G::speed, true, true},
    {"accelerate!", &G::accelerate, true, true},
    {"speedvar!", &G::speedvar, true, true},
    {"iniy%", &G::iniy, true, true},
    {"jumpdown%", &G::jumpdown, true, false},
    {"jumpspeed!", &G::jumpspeed, true, true},
    {"ac%", &G::ac, true, true},
    {"eac%", &G::eac, true, true},
    {"mac%", &G::mac, true, true},
    {"bac%", &G::bac, true, true},
    {"inispeed", &G::inispeed, true, true},
    {"downn%", &G::downn, true, true},
    {"col%", &G::col, true, true},
    {"levellimit%", &G::levellimit, true, false},
    {"levellimit2%", &G::levellimit2, true, false},
    {"obj%", &G::obj, true, true},
    {"spiker%", &G::spiker, true, true},
    {"grad%", &G::grad, true, true},
    {"zero%", &G::zero, true, true},
    {"gravity%", &G::gravity, true, true},
    {"wall%", &G::wall, true, true},
    {"fixfps%", &G::fixfps, true, true},
    {"steps!", &G::steps, true, true},
    {"mouseon%", &G::mouseon, true, true},
    {"var1!", &G::var1, true, true},
    {"var2!", &G::var2, true, true},
    {"var3!", &G::var3, true, true},
    {"var4!", &G::var4, true, true},
    {"printx%", &G::printx, true, true},
    {"printy%", &G::printy, true, true},
    {"printc%", &G::printc, true, true},
    {"adx!", &G::adx, false, true},
    {"ady!", &G::ady, false, true},
    {"lb%", &G::lb, false, true},
    {"rb%", &G::rb, false, true},
};

// The visit settles whether the member is a float or an int16_t. Both convert to double exactly,
// so results can be compared with ==.
double FieldValue(const GameState& state, const NumericField& field) {
    return std::visit([&](auto member) { return static_cast<double>(state.*member); }, field);
}

// The cast converts to the field's own type with no rounding to even and no clamping, so the value
// passed has to fit the field.
void SetField(GameState& state, const NumericField& field, double value) {
    std::visit(
        [&](auto member) { state.*member = static_cast<std::remove_reference_t<decltype(state.*member)>>(value); },
        field);
}

TEST(Registry, EachNameWritesItsOwnFieldOrIsRefused) {
    for (const NameCase& c : kNames) {
        TestGame t;
        Game& g = t.g();
        g.console.words[0] = c.name;
        // 3.25 is exact as a single and becomes 3 in an integer field, so the stored value also
        // shows which kind of field was reached. A refused name leaves the field at 0.
        g.console.resultValue = 3.25;
        SetVariable(g);
        const bool single = std::holds_alternative<float G::*>(c.field);
        EXPECT_EQ(FieldValue(g.state, c.field), c.writable ? (single ? 3.25 : 3.0) : 0.0) << c.name;
        EXPECT_EQ(g.console.words[0], c.writable ? c.name : "invalid command") << c.name;
        EXPECT_EQ(g.console.resultValue, 3.25) << c.name;
    }
}

// The field is filled directly, so for a write-only name such as jumpdown% a value is there to be
// read, and the result must still be 0.
TEST(Registry, EachNameReadsItsOwnFieldOrReportsInvalid) {
    for (const NameCase& c : kNames) {
        TestGame t;
        Game& g = t.g();
        SetField(g.state, c.field, 7);
        g.console.words[0] = c.name;
        // A leftover that must not survive: a refused read sets the result to 0, whereas a refused
        // write leaves it as it was.
        g.console.resultValue = 99;
        GetVariable(g);
        EXPECT_EQ(g.console.resultValue, c.readable ? 7.0 : 0.0) << c.name;
        EXPECT_EQ(g.console.words[0], c.readable ? c.name : "invalid command") << c.name;
    }
}

// Names must match in full, including case and the type mark: "dx", "dx! " with a blank and
// "sortit!" are all unknown, and inispeed is known only without a mark.
TEST(Registry, NamesAreWholeAndCaseSensitive) {
    for (const char* name : {"foo!", "DX!", "dx", "dx! ", "x", "", "inispeed%", "sortit!"}) {
        TestGame t;
        Game& g = t.g();
        g.console.words[0] = name;
        g.console.resultValue = 4;
        SetVariable(g);
        EXPECT_EQ(g.console.words[0], "invalid command") << name;
        EXPECT_EQ(g.console.resultValue, 4) << name;
        EXPECT_EQ(g.state.dx, 0) << name;
        EXPECT_EQ(g.state.sortit, 0) << name;
        EXPECT_EQ(g.state.inispeed, 0) << name;
        // The refused write has replaced the name, so it must be set again before the read is
        // tried.
        g.console.words[0] = name;
        GetVariable(g);
        EXPECT_EQ(g.console.words[0], "invalid command") << name;
        EXPECT_EQ(g.console.resultValue, 0) << name;
    }
}

// Text travels in stringOperand and not in resultValue. Writing accepts the name like any other,
// but reading copies the text and still reports "invalid command" with a result of 0, so callers
// cannot take that report to mean that nothing was read.
TEST(Registry, TheStringVariableMovesThroughTheStringRegister) {
    TestGame t;
    Game& g = t.g();
    g.console.words[0] = "var1$";
    g.console.stringOperand = "hello";
    g.console.resultValue = 8;
    SetVariable(g);
    EXPECT_EQ(g.state.var1str, "hello");
    EXPECT_EQ(g.console.words[0], "var1$");

    g.state.var1str = "abc";
    g.console.stringOperand.clear();
    GetVariable(g);
    EXPECT_EQ(g.console.stringOperand, "abc");
    EXPECT_EQ(g.console.words[0], "invalid command");
    EXPECT_EQ(g.console.resultValue, 0);
}

struct StoreCase {
    double written;
    double stored;
};

// Rounding comes before the range check: 32767.5 rounds to 32768 and is then held at 32767, while
// -32768.5 is a tie that goes to the even -32768 and fits. NaN, which has no place in the range,
// is stored as 0.
TEST(Registry, IntegerFieldsRoundHalvesToEvenAndClampToTheirRange) {
    const double inf = std::numeric_limits<double>::infinity();
    const StoreCase cases[] = {
        {2.5, 2},           {3.5, 4},         {-0.5, 0},       {-2.5, -2},       {0.4999, 0},
        {-1.5, -2},         {1e10, 32767},    {-1e10, -32768}, {32767.4, 32767}, {32767.5, 32767},
        {-32768.5, -32768}, {-32769, -32768}, {inf, 32767},    {-inf, -32768},   {std::nan(""), 0},
    };
    for (const StoreCase& c : cases) {
        TestGame t;
        Game& g = t.g();
        g.console.words[0] = "sortit%";
        g.console.resultValue = c.written;
        SetVariable(g);
        EXPECT_EQ(g.state.sortit, c.stored) << c.written;
    }
}

// Values too large for a single, infinities included, stop at the largest finite one. 16777217 is
// 2^24 + 1, halfway between two singles, and goes to the even 16777216; 1e-50 is too small and
// becomes 0.
TEST(Registry, SingleFieldsRoundToSingleAndClampToTheSingleRange) {
    const double inf = std::numeric_limits<double>::infinity();
    const StoreCase cases[] = {
        {0.1, 0.100000001490116119384765625},
        {1e39, FLT_MAX},
        {-1e39, -FLT_MAX},
        {inf, FLT_MAX},
        {-inf, -FLT_MAX},
        {1e-50, 0},
        {16777217, 16777216},
    };
    for (const StoreCase& c : cases) {
        TestGame t;
        Game& g = t.g();
        g.console.words[0] = "dx!";
        g.console.resultValue = c.written;
        SetVariable(g);
        // Reading back widens the single to a double without loss, so the comparison can be exact.
        GetVariable(g);
        EXPECT_EQ(g.console.resultValue, c.stored) << c.written;
    }
    // NaN does not equal itself, so it cannot sit in the list above. A single field keeps it,
    // where an integer field stores 0.
    TestGame t;
    t.g().console.words[0] = "dx!";
    t.g().console.resultValue = std::nan("");
    SetVariable(t.g());
    EXPECT_TRUE(std::isnan(t.g().state.dx));
}

// The argument is not 0, so it is taken as a literal and slot 0 keeps the whole function word. The
// angle is so small that its cosine differs from 1 by far less than the tolerance.
TEST(Registry, AFunctionWordIsEvaluatedInsteadOfLookedUp) {
    TestGame t;
    Game& g = t.g();
    g.console.words[0] = "cos(0.0001)";
    GetVariable(g);
    EXPECT_NEAR(g.console.resultValue, 1.0, 1e-9);
    EXPECT_EQ(g.console.words[0], "cos(0.0001)");
}

}  // namespace

}  // namespace vyrex
