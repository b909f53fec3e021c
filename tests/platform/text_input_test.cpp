// Typed UTF-8 text as the bytes of code page 437, or nothing.
#include "platform/text_input.h"

#include <gtest/gtest.h>

namespace vyrex {

TEST(TypedCharacters, AsciiAndCodePageCharactersPassOthersAreDropped) {
    struct Case {
        const char* utf8;
        std::string bytes;
    };
    const Case cases[] = {
        {"dx! = 5", "dx! = 5"},
        {"`~", "`~"},
        {"\xC3\xA9", "\x82"},  // é
        {"\xC3\x87", "\x80"},  // Ç, first of the upper half
        {"\xC2\xA0", "\xFF"},  // no-break space, the last
        {"\xE2\x88\x9E", "\xEC"},  // ∞
        {"\xE2\x96\x88", "\xDB"},  // the full block the console uses as cursor
        {"\xE2\x82\xAC", ""},  // € is not in the code page
        {"\xF0\x9F\x98\x80"
         "a",
         "a"},  // an emoji is dropped, the rest stays
        {"\xC3"
         "a",
         "a"},  // a broken sequence loses only its bad byte
        {"\x7F\x1B", ""},  // control characters are not text
    };
    for (const Case& c : cases) EXPECT_EQ(TypedCharacters(c.utf8), c.bytes) << c.utf8;
}

}  // namespace vyrex
