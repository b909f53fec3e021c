// Browser keys as the PC keyboard sent them: positions to set-1 bytes, key values to buffer entries.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/web/dom_keys.h"

namespace vyrex {

namespace {

TEST(DomKeys, APositionSendsItsSetOneMakeAndBreakWhateverTheLayoutTypes) {
    struct Case {
        const char* code;
        uint8_t make;
    };
    // KeyboardEvent.code names the place, so an AZERTY "a" (at KeyQ) still sends 10h.
    const Case cases[] = {
        {"Escape", 0x01}, {"Digit5", 0x06},        {"KeyQ", 0x10},      {"KeyA", 0x1E},     {"KeyZ", 0x2C},
        {"KeyG", 0x22},   {"Backquote", 0x29},     {"Space", 0x39},     {"F10", 0x44},      {"ShiftLeft", 0x2A},
        {"Enter", 0x1C},  {"NumpadEnter", 0x1C},   {"ArrowLeft", 0x4B}, {"Numpad4", 0x4B},  {"ArrowUp", 0x48},
        {"Delete", 0x53}, {"IntlBackslash", 0x56}, {"F12", 0x58},       {"MetaLeft", 0x5B},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SetOneBytesForCode(c.code, true), std::vector<uint8_t>{c.make}) << c.code;
        EXPECT_EQ(SetOneBytesForCode(c.code, false), std::vector<uint8_t>{static_cast<uint8_t>(c.make | 0x80)})
            << c.code;
    }
}

TEST(DomKeys, PauseSendsItsWholeSequenceOnThePressAndUnknownKeysSendNothing) {
    EXPECT_EQ(SetOneBytesForCode("Pause", true), (std::vector<uint8_t>{0x1D, 0x45, 0x9D, 0xC5}));
    EXPECT_TRUE(SetOneBytesForCode("Pause", false).empty());
    for (const char* code : {"", "Fn", "AudioVolumeUp", "KeyAA", "keya"})
        EXPECT_TRUE(SetOneBytesForCode(code, true).empty()) << code;
}

TEST(DomKeys, EditingKeysAreCharactersAndTheExtendedKeysZeroAndTheirScanCode) {
    struct Case {
        const char* key;
        std::string entry;
    };
    // The keypad with Num Lock off reports "ArrowUp" and the like, so it lands here as well.
    const Case cases[] = {
        {"Enter", "\r"},
        {"Backspace", "\b"},
        {"Escape", "\x1b"},
        {"Tab", "\t"},
        {"ArrowUp", std::string{'\0', 72}},
        {"ArrowDown", std::string{'\0', 80}},
        {"ArrowLeft", std::string{'\0', 75}},
        {"ArrowRight", std::string{'\0', 77}},
        {"PageUp", std::string{'\0', 73}},
        {"PageDown", std::string{'\0', 81}},
        {"Home", std::string{'\0', 71}},
        {"End", std::string{'\0', 79}},
        {"Insert", std::string{'\0', 82}},
        {"Delete", std::string{'\0', 83}},
        {"F1", std::string{'\0', 59}},
        {"F10", std::string{'\0', 68}},
        {"F11", ""},
        {"Shift", ""},
        {"a", ""},
        {" ", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(BufferEntryForKey(c.key), c.entry) << c.key;
}

TEST(DomKeys, AKeyTypesItsOneCharacterInTheCodePageUnlessItIsAShortcut) {
    struct Case {
        const char* key;
        bool ctrl, alt, meta;
        std::string typed;
    };
    const Case cases[] = {
        {"a", false, false, false, "a"},
        {"%", false, false, false, "%"},
        {" ", false, false, false, " "},
        {"`", false, false, false, "`"},
        {"\xC3\xA9", false, false, false, "\x82"},  // é, in the code page's upper half
        {"\xE2\x82\xAC", false, false, false, ""},  // €, not in it
        {"a", true, false, false, ""},  // Ctrl+A
        {"a", false, true, false, ""},  // Alt+A
        {"c", false, false, true, ""},  // Meta+C
        {"@", true, true, false, "@"},  // AltGr, reported as Ctrl and Alt together
        {"Shift", false, false, false, ""},
        {"Dead", false, false, false, ""},
        {"Enter", false, false, false, ""},
        {"ab", false, false, false, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(TypedByKey(c.key, c.ctrl, c.alt, c.meta), c.typed) << c.key;
}

}  // namespace

}  // namespace vyrex
