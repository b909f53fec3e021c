// The number a console word begins with: sign, digits, fraction and an E or D exponent.
#include "console/number_value.h"

#include <algorithm>
#include <limits>
#include <string>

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
    if (letter >= word.size() || (word[letter] != 'e' && word[letter] != 'E' &&
                                  word[letter] != 'd' && word[letter] != 'D'))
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
        // Past the double range a number reads as infinity, below it as zero, keeping its sign.
        const double size = number.magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        value = number.text[0] == '-' ? -size : size;
    }
    return value;
}

}  // namespace vyrex
