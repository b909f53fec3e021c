// Decimal reading: the correctly rounded value, the end of the number and the edges of each range.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

#include "records/read_decimal.h"

namespace vyrex {

namespace {

constexpr double kUntouched = -7;

template <typename Number>
struct ReadCase {
    std::string text;
    std::errc error;
    size_t consumed;
    Number value;  // kUntouched where the reading must leave the value alone
};

template <typename Number>
void ExpectReadings(const ReadCase<Number>* first, const ReadCase<Number>* last) {
    for (const ReadCase<Number>* c = first; c != last; ++c) {
        Number value = static_cast<Number>(kUntouched);
        const auto result = ReadDecimal(c->text.data(), c->text.data() + c->text.size(), value);
        EXPECT_EQ(result.ec, c->error) << c->text;
        EXPECT_EQ(static_cast<size_t>(result.ptr - c->text.data()), c->consumed) << c->text;
        // Bit for bit, so that a zero's sign and the last digit of a subnormal count.
        EXPECT_EQ(std::memcmp(&value, &c->value, sizeof value), 0) << c->text << " read as " << value;
    }
}

using std::errc;
constexpr errc kOk{};
constexpr errc kRange = errc::result_out_of_range;
constexpr errc kNone = errc::invalid_argument;

TEST(ReadDecimal, DoublesToTheEdgesOfTheirRange) {
    const double inf = std::numeric_limits<double>::infinity();
    const ReadCase<double> cases[] = {
        {"12abc", kOk, 2, 12},
        {"0.1", kOk, 3, 0.1},
        {"-.25e+1", kOk, 7, -2.5},
        {"1e", kOk, 1, 1},
        {"5.", kOk, 2, 5},
        {"1.7976931348623157e308", kOk, 22, std::numeric_limits<double>::max()},
        {"1.7976931348623159e308", kRange, 22, kUntouched},
        {"1e309", kRange, 5, kUntouched},
        {"-1e309", kRange, 6, kUntouched},
        {"4.9406564584124654e-324", kOk, 23, std::numeric_limits<double>::denorm_min()},
        {"1e-320", kOk, 6, 1e-320},
        {"1e-330", kRange, 6, kUntouched},
        {"0e999", kOk, 5, 0},
        {"0.000e-999", kOk, 10, 0},
        {"-0", kOk, 2, -0.0},
        {"inf", kOk, 3, inf},
        {"-infinity", kOk, 9, -inf},
        {"+1", kNone, 0, kUntouched},
        {" 1", kNone, 0, kUntouched},
        {"", kNone, 0, kUntouched},
        {".", kNone, 0, kUntouched},
    };
    ExpectReadings(std::begin(cases), std::end(cases));
}

TEST(ReadDecimal, SinglesRoundOnceAndKnowTheirOwnRange) {
    const ReadCase<float> cases[] = {
        {"0.1", kOk, 3, 0.1f},
        // Read as a double first and then narrowed, this would round twice and land one step off.
        {"1.00000005960464477550", kOk, 22, 1.00000011920928955078125f},
        {"3.4028235e38", kOk, 12, std::numeric_limits<float>::max()},
        {"3.4028236e38", kRange, 12, kUntouched},
        {"1e39", kRange, 4, kUntouched},
        {"1e-45", kOk, 5, std::numeric_limits<float>::denorm_min()},
        {"1e-46", kRange, 5, kUntouched},
        {"-1e-50", kRange, 6, kUntouched},
    };
    ExpectReadings(std::begin(cases), std::end(cases));
}

}  // namespace

}  // namespace vyrex
