// SDL keys as set-1 bytes for the key table, and as keyboard-buffer entries for the console.
#include "platform/sdl/key_mapping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vyrex {

// Checks two separate translations of an SDL scancode. KeyboardBytes takes the key and whether it
// went down, and returns the bytes of that make or break; BufferEntryForKey takes the key and the
// modifier state, and returns a string. The tests call both directly, with no setup or order
// between calls, and compare whole results, so a stray extra byte fails too.
TEST(KeyboardBytes, FlightKeysAndGreyKeysSendTheirSetOneCodes) {
    struct Case {
        SDL_Scancode key;
        uint8_t code;
    };
    // Keys that share a code are listed side by side: the left arrow and keypad 4 both send a bare
    // 0x4B, without the 0xE0 prefix.
    const Case cases[] = {
        {SDL_SCANCODE_GRAVE, 0x29},    {SDL_SCANCODE_F10, 0x44},   {SDL_SCANCODE_ESCAPE, 0x01},
        {SDL_SCANCODE_G, 0x22},        {SDL_SCANCODE_A, 0x1E},     {SDL_SCANCODE_Z, 0x2C},
        {SDL_SCANCODE_LEFT, 0x4B},     {SDL_SCANCODE_KP_4, 0x4B},  {SDL_SCANCODE_RIGHT, 0x4D},
        {SDL_SCANCODE_KP_6, 0x4D},     {SDL_SCANCODE_UP, 0x48},    {SDL_SCANCODE_KP_8, 0x48},
        {SDL_SCANCODE_DOWN, 0x50},     {SDL_SCANCODE_KP_2, 0x50},  {SDL_SCANCODE_RCTRL, 0x1D},
        {SDL_SCANCODE_KP_ENTER, 0x1C}, {SDL_SCANCODE_F11, 0x57},   {SDL_SCANCODE_F12, 0x58},
        {SDL_SCANCODE_0, 0x0B},        {SDL_SCANCODE_SPACE, 0x39}, {SDL_SCANCODE_RSHIFT, 0x36},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyboardBytes(c.key, true), std::vector<uint8_t>{c.code}) << SDL_GetScancodeName(c.key);
        // A break is the make code with the top bit set: 0x29 becomes 0xA9.
        EXPECT_EQ(KeyboardBytes(c.key, false), std::vector<uint8_t>{static_cast<uint8_t>(c.code | 0x80)})
            << SDL_GetScancodeName(c.key);
    }
}

TEST(KeyboardBytes, PauseSendsMakeAndBreakAtOnceAndUnknownKeysNothing) {
    // The last two bytes are the breaks of the first two, 0x1D to 0x9D and 0x45 to 0xC5, which
    // leaves nothing to send on release. The outer parentheses keep the macro from splitting its
    // argument at the commas in the braces.
    EXPECT_EQ(KeyboardBytes(SDL_SCANCODE_PAUSE, true), (std::vector<uint8_t>{0x1D, 0x45, 0x9D, 0xC5}));
    EXPECT_TRUE(KeyboardBytes(SDL_SCANCODE_PAUSE, false).empty());
    EXPECT_TRUE(KeyboardBytes(SDL_SCANCODE_AUDIOPLAY, true).empty());
}

TEST(BufferEntryForKey, EditingKeysAsCharactersAndExtendedKeysAsZeroAndScanCode) {
    // The braces build a string of exactly two characters, the first a NUL; made from a plain
    // literal, it would end at that NUL. ext(73) is the bytes 0x00 0x49.
    const auto ext = [](int code) { return std::string{'\0', static_cast<char>(code)}; };
    struct Case {
        SDL_Scancode key;
        uint16_t mod;
        std::string entry;
    };
    // Page Up and keypad 9 without Num Lock give the same entry, ext(73). The Up arrow is tried
    // with Num Lock on, which must not change it.
    const Case cases[] = {
        {SDL_SCANCODE_RETURN, 0, "\r"},
        {SDL_SCANCODE_KP_ENTER, 0, "\r"},
        {SDL_SCANCODE_BACKSPACE, 0, "\b"},
        {SDL_SCANCODE_ESCAPE, 0, "\x1b"},
        {SDL_SCANCODE_TAB, 0, "\t"},
        {SDL_SCANCODE_PAGEUP, 0, ext(73)},
        {SDL_SCANCODE_PAGEDOWN, 0, ext(81)},
        {SDL_SCANCODE_UP, KMOD_NUM, ext(72)},
        {SDL_SCANCODE_LEFT, 0, ext(75)},
        {SDL_SCANCODE_HOME, 0, ext(71)},
        {SDL_SCANCODE_DELETE, 0, ext(83)},
        {SDL_SCANCODE_F1, 0, ext(59)},
        {SDL_SCANCODE_F10, 0, ext(68)},
        {SDL_SCANCODE_KP_9, 0, ext(73)},
        {SDL_SCANCODE_KP_9, KMOD_NUM, ""},  // with Num Lock the keypad types its digit
        {SDL_SCANCODE_A, 0, ""},  // letters come as text
        {SDL_SCANCODE_GRAVE, 0, ""},  // so does the backquote that closes the console
        {SDL_SCANCODE_F11, 0, ""},
        {SDL_SCANCODE_LSHIFT, 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(BufferEntryForKey(c.key, c.mod), c.entry) << SDL_GetScancodeName(c.key);
}

}  // namespace vyrex
