// The number value of console words: the number a word begins with, 0 when it begins with none.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "console/number_value.h"

namespace vyrex {

namespace {

// Gives NumberValue single words and compares the result exactly. Reading starts at the first
// character and stops at the first one that cannot continue the number, so 7-3 is 7 and a leading
// blank gives 0; d and D mark an exponent just as e does.
struct NumberCase {
    std::string word;
    double value;
};

TEST(NumberValue, ReadsTheNumberTheWordBeginsWith) {
    const NumberCase cases[] = {
        {"12abc", 12},    {"1e3", 1000},    {".5", 0.5},     {"dx!", 0},       {"-3", -3},
        {"+2", 2},        {"1d2", 100},     {"1D-2", 0.01},  {"2.5E+1", 25},   {"-.25", -0.25},
        {"5.", 5},        {"2.5.1", 2.5},   {"7-3", 7},      {"1e2.5", 100},   {"0x10", 0},
        {"", 0},          {".", 0},         {"-", 0},        {"+.", 0},        {".e3", 0},
        {"e3", 0},        {" 5", 0},        {"--1", 0},      {"0.1", 0.1},     {"1e-2", 0.01},
    };
    for (const NumberCase& c : cases) EXPECT_EQ(NumberValue(c.word), c.value) << c.word;
}

// An exponent mark counts only if digits follow it, so 4e-x is 4.
TEST(NumberValue, AnExponentWithoutDigitsLeavesTheNumberBeforeIt) {
    const NumberCase cases[] = {{"1e", 1}, {"1e+", 1}, {"1E-", 1}, {"2.5d", 2.5}, {"3ex", 3}, {"4e-x", 4}};
    for (const NumberCase& c : cases) EXPECT_EQ(NumberValue(c.word), c.value) << c.word;
}

// Digits and exponent are judged together: 12345e305 is 1.2345e309 and overflows, while a zero
// stays 0 under a huge exponent.
TEST(NumberValue, NumbersPastTheDoubleRangeKeepTheirSign) {
    const double inf = std::numeric_limits<double>::infinity();
    const NumberCase cases[] = {
        {"1e999", inf},  {"-1e999", -inf}, {"1d99999999999999999999", inf}, {"1e-999", 0},
        {"0e99999", 0},  {"0.0001e-330", 0}, {"12345e305", inf},
    };
    for (const NumberCase& c : cases) EXPECT_EQ(NumberValue(c.word), c.value) << c.word;
    // Minus zero equals 0 in a comparison, so only the sign bit shows that the sign was kept.
    EXPECT_TRUE(std::signbit(NumberValue("-1e-999")));
}

}  // namespace

}  // namespace vyrex
