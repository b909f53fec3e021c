// The text form of numbers: sign position, no leading zero, no point for whole numbers, D exponents.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "console/format_number.h"
#include "console/number_value.h"

namespace vyrex {

namespace {

// Compares FormatNumber's text with exact strings, then sends such text back through NumberValue
// to see that the value survives. Expected texts include the first character, which is a minus
// sign or a blank.
struct FormatCase {
    double value;
    std::string text;
};

TEST(FormatNumber, WritesTheShortestFormThatReadsBack) {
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

// The limits lie between neighbours: 1e15 is written out with sixteen digits but 1e16 is not, and
// .00001 is plain but 1e-6 is not. The exponent has at least two digits, and a value needing
// seventeen digits, like the last one, is rounded to sixteen.
TEST(FormatNumber, UsesTheDFormBeyondSixteenDigitsAndBelowAHundredThousandth) {
    const FormatCase cases[] = {
        {1e20, " 1D+20"},     {1e-20, " 1D-20"},       {1e16, " 1D+16"},   {1.5e20, " 1.5D+20"},
        {-2.5e-7, "-2.5D-07"}, {1e-6, " 1D-06"},       {1e300, " 1D+300"}, {-1.25e-300, "-1.25D-300"},
        {1.7976931348623157e308, " 1.797693134862316D+308"},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(FormatNumber(c.value), c.text) << c.value;
}

TEST(FormatNumber, NegativeZeroAndTheValuesWithoutDigits) {
    const double inf = std::numeric_limits<double>::infinity();
    // Zero loses its minus sign.
    EXPECT_EQ(FormatNumber(-0.0), " 0");
    EXPECT_EQ(FormatNumber(inf), " inf");
    EXPECT_EQ(FormatNumber(-inf), "-inf");
    EXPECT_EQ(FormatNumber(std::nan("")), " nan");
}

TEST(FormatNumber, ReadsBackThroughTheNumberValue) {
    for (double value : {0.1, -0.25, 1e20, -2.5e-7, 123.456, 1.0 / 3, 6.02214076e23, 5e-324}) {
        const std::string text = FormatNumber(value);
        // The leading blank has to go first, since NumberValue gives 0 for a word that begins with
        // one.
        EXPECT_EQ(NumberValue(text.substr(text[0] == ' ' ? 1 : 0)), value) << text;
    }
}

}  // namespace

}  // namespace vyrex
