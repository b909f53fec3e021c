// Console words as numbers and numbers as text: what a word begins with, the shortest text that reads back.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "console/console_text.h"

namespace vyrex {

namespace {

// Checks the reading of console words as doubles and the writing of doubles as console text, each
// with tables of exact cases, then joins the two in a round trip. Written numbers begin with a
// blank where a minus sign would stand, but a word beginning with a blank reads as 0, so the blank
// has to be taken off before text is read back.
struct NumberCase {
    std::string word;
    double value;
};

TEST(NumberValue, ReadsTheNumberTheWordBeginsWith) {
    // Reading stops at the first character that cannot continue the number: 7-3 gives 7, 1e2.5
    // gives 100 and 0x10 gives 0. D marks an exponent just as E does.
    const NumberCase cases[] = {
        {"12abc", 12},  {"1e3", 1000},  {".5", 0.5},     {"dx!", 0},     {"-3", -3},     {"+2", 2},  {"1d2", 100},
        {"1D-2", 0.01}, {"2.5E+1", 25}, {"-.25", -0.25}, {"5.", 5},      {"2.5.1", 2.5}, {"7-3", 7}, {"1e2.5", 100},
        {"0x10", 0},    {"", 0},        {".", 0},        {"-", 0},       {"+.", 0},      {".e3", 0}, {"e3", 0},
        {" 5", 0},      {"--1", 0},     {"0.1", 0.1},    {"1e-2", 0.01},
    };
    for (const NumberCase& c : cases) EXPECT_EQ(NumberValue(c.word), c.value) << c.word;
}

TEST(NumberValue, AnExponentWithoutDigitsLeavesTheNumberBeforeIt) {
    const NumberCase cases[] = {{"1e", 1}, {"1e+", 1}, {"1E-", 1}, {"2.5d", 2.5}, {"3ex", 3}, {"4e-x", 4}};
    for (const NumberCase& c : cases) EXPECT_EQ(NumberValue(c.word), c.value) << c.word;
}

TEST(NumberValue, NumbersPastTheDoubleRangeKeepTheirSign) {
    const double inf = std::numeric_limits<double>::infinity();
    // The range is judged on the whole value, not on the exponent alone: 12345e305 is 1.2345e309
    // and overflows, while zero digits stay 0 under any exponent here.
    const NumberCase cases[] = {
        {"1e999", inf},     {"-1e999", -inf},   {"1d99999999999999999999", inf}, {"1e-999", 0}, {"0e99999", 0},
        {"0.0001e-330", 0}, {"12345e305", inf},
    };
    for (const NumberCase& c : cases) EXPECT_EQ(NumberValue(c.word), c.value) << c.word;
    // Needed because -0.0 and 0.0 compare equal, so the tables cannot show a lost sign.
    EXPECT_TRUE(std::signbit(NumberValue("-1e-999")));
}

struct FormatCase {
    double value;
    std::string text;
};

TEST(FormatNumber, WritesTheShortestFormThatReadsBack) {
    // A float widened to double shows the digits of the double it became, so 0.1f is not written
    // as .1.
    const FormatCase cases[] = {
        {0.5, " .5"},
        {-0.25, "-.25"},
        {5, " 5"},
        {-5, "-5"},
        {0, " 0"},
        {-1234.5, "-1234.5"},
        {123456789012, " 123456789012"},
        {0.1, " .1"},
        {1.0 / 3, " .3333333333333333"},
        {static_cast<double>(0.1f), " .1000000014901161"},
        {static_cast<double>(2.5f), " 2.5"},
        {1e15, " 1000000000000000"},
        {0.00001, " .00001"},
        {-0.000012345, "-.000012345"},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(FormatNumber(c.value), c.text) << c.value;
}

TEST(FormatNumber, UsesTheDFormBeyondSixteenDigitsAndBelowAHundredThousandth) {
    // Digits stop at sixteen, so the largest double loses its seventeenth and ends in 316. The
    // plain form still serves 1e15 and .00001, and an exponent has at least two digits.
    const FormatCase cases[] = {
        {1e20, " 1D+20"},     {1e-20, " 1D-20"},          {1e16, " 1D+16"},
        {1.5e20, " 1.5D+20"}, {-2.5e-7, "-2.5D-07"},      {1e-6, " 1D-06"},
        {1e300, " 1D+300"},   {-1.25e-300, "-1.25D-300"}, {1.7976931348623157e308, " 1.797693134862316D+308"},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(FormatNumber(c.value), c.text) << c.value;
}

TEST(FormatNumber, NegativeZeroAndTheValuesWithoutDigits) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(FormatNumber(-0.0), " 0");
    EXPECT_EQ(FormatNumber(inf), " inf");
    EXPECT_EQ(FormatNumber(-inf), "-inf");
    EXPECT_EQ(FormatNumber(std::nan("")), " nan");
}

TEST(FormatNumber, ReadsBackThroughTheNumberValue) {
    for (double value : {0.1, -0.25, 1e20, -2.5e-7, 123.456, 1.0 / 3, 6.02214076e23, 5e-324}) {
        const std::string text = FormatNumber(value);
        // Compared exactly, so a digit too few in the text would fail.
        EXPECT_EQ(NumberValue(text.substr(text[0] == ' ' ? 1 : 0)), value) << text;
    }
}

}  // namespace

}  // namespace vyrex
