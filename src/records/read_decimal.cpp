// Decimal reading through fast_float, with the range report that the callers rely on.
#include "records/read_decimal.h"

#include <fast_float/fast_float.h>
#include <algorithm>
#include <cmath>
#include <system_error>

namespace vyrex {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A zero or an infinity read from digits means the number left the range of the type, while
// "inf" spelt out is taken as it stands.
bool LeftTheRange(const char* first, const char* end, double value) {
    if (first != end && *first == '-') ++first;
    if (first == end || !(IsDigit(*first) || *first == '.')) return false;
    if (std::isinf(value)) return true;
    const char* exponent = std::find_if(first, end, [](char c) { return c == 'e' || c == 'E'; });
    return value == 0 && std::any_of(first, exponent, [](char c) { return c >= '1' && c <= '9'; });
}

template <typename Number>
std::from_chars_result Read(const char* first, const char* last, Number& value) {
    Number read = 0;
    const fast_float::from_chars_result result = fast_float::from_chars(first, last, read);
    if (result.ec == std::errc::invalid_argument) return {first, result.ec};
    if (result.ec != std::errc{} || LeftTheRange(first, result.ptr, read))
        return {result.ptr, std::errc::result_out_of_range};
    value = read;
    return {result.ptr, std::errc{}};
}

}  // namespace

std::from_chars_result ReadDecimal(const char* first, const char* last, double& value) {
    return Read(first, last, value);
}

std::from_chars_result ReadDecimal(const char* first, const char* last, float& value) {
    return Read(first, last, value);
}

}  // namespace vyrex
