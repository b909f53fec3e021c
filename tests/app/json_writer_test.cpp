// The dump's number and string formats: read-back digits, non-finite values, every byte escaped.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/runner/json_writer.h"

namespace vyrex {

namespace {

// Runs JsonWriter and compares its whole text with the exact characters expected. The number tests
// use a fresh writer for each value, so one result cannot lead into the next. Written does the
// same for a longer run of calls, passed as a lambda without captures because it takes a plain
// function pointer.
std::string Written(void (*write)(JsonWriter&)) {
    JsonWriter w;
    write(w);
    return w.text();
}

}  // namespace

TEST(JsonWriter, WritesSinglesAndDoublesToReadBackExactly) {
    const float inf = std::numeric_limits<float>::infinity();
    // Nine significant digits are enough to tell any two singles apart, so 0.1f shows as
    // 0.100000001, while 90 gets no padding. Negative zero keeps its sign, and the non-finite
    // values are quoted because JSON has no number for them.
    const std::vector<std::pair<float, std::string>> singles = {{0.1f, "0.100000001"},
                                                                {90.0f, "90"},
                                                                {-0.000407306332f, "-0.000407306332"},
                                                                {1e20f, "1.00000002e+20"},
                                                                {-0.0f, "-0"},
                                                                {inf, "\"inf\""},
                                                                {-inf, "\"-inf\""},
                                                                {std::nanf(""), "\"nan\""}};
    for (const auto& [value, text] : singles) {
        JsonWriter w;
        w.Single(value);
        EXPECT_EQ(w.text(), text);
    }
    // Doubles need up to seventeen significant digits, which is why 0.1 ends in a 1 here.
    const std::vector<std::pair<double, std::string>> doubles = {{0.1, "0.10000000000000001"},
                                                                 {1.0 / 3.0, "0.33333333333333331"},
                                                                 {250.0, "250"},
                                                                 {std::numeric_limits<double>::infinity(), "\"inf\""},
                                                                 {std::nan(""), "\"nan\""}};
    for (const auto& [value, text] : doubles) {
        JsonWriter w;
        w.Double(value);
        EXPECT_EQ(w.text(), text);
    }
}

TEST(JsonWriter, WritesEachByteOfAStringAsTheCharacterOfItsCode) {
    JsonWriter w;
    // The zero byte is added as a char, since a string built from a literal would end at it.
    w.String(std::string("a\"b\\c\n\t\x01\x1f\x7f\x80\xe9\xff") + '\0' + ";");
    EXPECT_EQ(w.text(), "\"a\\\"b\\\\c\\n\\t\\u0001\\u001f\x7f\\u0080\\u00e9\\u00ff\\u0000;\"");
}

TEST(JsonWriter, SeparatesMembersAndItems) {
    EXPECT_EQ(Written([](JsonWriter& w) {
                  w.OpenObject();
                  w.Name("a").Integer(1);
                  w.Name("b").OpenArray();
                  w.Bool(true);
                  // An empty array between two items checks that a comma comes before it, none
                  // inside it, and that the outer array still puts one before "x".
                  w.OpenArray();
                  w.CloseArray();
                  w.String("x");
                  w.CloseArray();
                  w.Name("c").OpenObject();
                  w.CloseObject();
                  w.CloseObject();
              }),
              "{\"a\":1,\"b\":[true,[],\"x\"],\"c\":{}}");
}

}  // namespace vyrex
