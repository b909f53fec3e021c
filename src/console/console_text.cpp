// Console words and numbers: the number a word begins with, a number's text form, words without their blanks.
#include "console/console_text.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>

#include "records/read_decimal.h"

namespace vyrex {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An exponent this large already sends every mantissa we can read past the double range,
// so the digits beyond it need not be counted.
constexpr int kExponentCeiling = 100000;

// The longest leading number of the word, rewritten for ReadDecimal (no "+", "e" for "D"),
// with the rough decimal magnitude of its first significant digit for the out-of-range case.
struct ScannedNumber {
    std::string text;
    long magnitude = 0;
    bool hasDigits = false;
};

ScannedNumber ScanNumber(std::string_view word) {
    ScannedNumber number;
    size_t i = 0;
    if (i < word.size() && (word[i] == '+' || word[i] == '-')) {
        if (word[i] == '-') number.text += '-';
        ++i;
    }
    long integerDigits = 0, leadingFractionZeros = 0;
    bool significant = false;
    for (; i < word.size() && IsDigit(word[i]); ++i) {
        number.text += word[i];
        significant = significant || word[i] != '0';
        if (significant) ++integerDigits;
        number.hasDigits = true;
    }
    if (i < word.size() && word[i] == '.') {
        number.text += '.';
        for (++i; i < word.size() && IsDigit(word[i]); ++i) {
            number.text += word[i];
            if (!significant && word[i] == '0') ++leadingFractionZeros;
            significant = significant || word[i] != '0';
            number.hasDigits = true;
        }
    }
    if (!number.hasDigits) return number;
    number.magnitude = integerDigits > 0 ? integerDigits - 1 : -(leadingFractionZeros + 1);

    // "1e" and "1e+" carry no exponent digits: the number stops before the letter.
    const size_t letter = i;
    if (letter >= word.size() ||
        (word[letter] != 'e' && word[letter] != 'E' && word[letter] != 'd' && word[letter] != 'D'))
        return number;
    size_t j = letter + 1;
    const bool negative = j < word.size() && word[j] == '-';
    if (j < word.size() && (word[j] == '+' || word[j] == '-')) ++j;
    if (j >= word.size() || !IsDigit(word[j])) return number;
    long exponent = 0;
    for (; j < word.size() && IsDigit(word[j]); ++j)
        exponent = std::min<long>(exponent * 10 + (word[j] - '0'), kExponentCeiling);
    if (negative) exponent = -exponent;
    number.text += 'e' + std::to_string(exponent);
    number.magnitude += exponent;
    return number;
}

}  // namespace

double NumberValue(std::string_view word) {
    const ScannedNumber number = ScanNumber(word);
    if (!number.hasDigits) return 0;
    const char* first = number.text.data();
    const char* last = first + number.text.size();
    double value = 0;
    if (ReadDecimal(first, last, value).ec == std::errc::result_out_of_range) {
        // Decided: past the double range a number reads as infinity, below it as zero, keeping its sign.
        const double size = number.magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        value = number.text[0] == '-' ? -size : size;
    }
    return value;
}

namespace {

constexpr int kMostDigits = 16;
// Decided: decimal exponents from kSmallestFixed up to kLargestFixed are written out in full;
// beyond them the D form keeps the text short.
constexpr int kSmallestFixed = -5;
constexpr int kLargestFixed = kMostDigits - 1;

// The significant digits (no trailing zeros) and the decimal exponent of the first one.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

// Reads {fmt}'s text of a positive number, plain ("0.0025", "1000") or with an exponent ("1.5e+20").
DecimalDigits ParseDigits(std::string_view text) {
    DecimalDigits decimal;
    const size_t letter = std::min(text.find('e'), text.size());
    const std::string_view mantissa = text.substr(0, letter);
    std::copy_if(mantissa.begin(), mantissa.end(), std::back_inserter(decimal.digits), [](char c) { return c != '.'; });
    const size_t leadingZeros = decimal.digits.find_first_not_of('0');
    decimal.digits.erase(0, leadingZeros);
    decimal.digits.erase(decimal.digits.find_last_not_of('0') + 1);
    int exponent = 0;
    if (letter < text.size()) {
        const char* first = text.data() + letter + 1;
        std::from_chars(first + (*first == '+'), text.data() + text.size(), exponent);
    }
    const size_t integerDigits = std::min(mantissa.find('.'), mantissa.size());
    decimal.exponent = static_cast<int>(integerDigits) - 1 - static_cast<int>(leadingZeros) + exponent;
    return decimal;
}

DecimalDigits ToDecimal(double magnitude) {
    DecimalDigits decimal = ParseDigits(fmt::format("{}", magnitude));
    if (decimal.digits.size() <= static_cast<size_t>(kMostDigits)) return decimal;
    // Kept: some doubles need 17 digits to read back; we show them rounded to 16.
    return ParseDigits(fmt::format("{:.{}e}", magnitude, kMostDigits - 1));
}

std::string FixedForm(const DecimalDigits& d) {
    const int count = static_cast<int>(d.digits.size());
    std::string text;
    if (d.exponent < 0) {
        text.assign(1, '.').append(static_cast<size_t>(-d.exponent - 1), '0').append(d.digits);
    } else if (count <= d.exponent + 1) {
        text.assign(d.digits).append(static_cast<size_t>(d.exponent + 1 - count), '0');
    } else {
        const size_t point = static_cast<size_t>(d.exponent + 1);
        text.assign(d.digits, 0, point).append(1, '.').append(d.digits, point);
    }
    return text;
}

std::string ExponentForm(const DecimalDigits& d) {
    std::string text(d.digits, 0, 1);
    if (d.digits.size() > 1) text.append(1, '.').append(d.digits, 1);
    const int size = std::abs(d.exponent);
    text.append(d.exponent < 0 ? "D-" : "D+");
    if (size < 10) text.append(1, '0');
    return text.append(std::to_string(size));
}

}  // namespace

std::string FormatNumber(double value) {
    std::string text(1, value < 0 ? '-' : ' ');
    if (std::isnan(value)) return " nan";
    if (std::isinf(value)) return text.append("inf");
    // Negative zero is not below zero, so it shows as " 0" like any other zero.
    if (value == 0) return " 0";
    const DecimalDigits decimal = ToDecimal(std::fabs(value));
    if (decimal.exponent < kSmallestFixed || decimal.exponent > kLargestFixed)
        return text.append(ExponentForm(decimal));
    return text.append(FixedForm(decimal));
}

std::string TrimBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace vyrex
