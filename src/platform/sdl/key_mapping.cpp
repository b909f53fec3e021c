// SDL keys as the PC keyboard sent them: set-1 make and break bytes, and keyboard-buffer entries.
#include "platform/sdl/key_mapping.h"

#include <array>

#include "platform/keyboard_port.h"

namespace vyrex {

namespace {

// Translates SDL scancodes into two forms of PC keyboard data by searching constant tables, with
// no state kept between calls. KeyboardBytes serves presses and releases: it finds the make code
// in kSetOne and hands it with the pressed flag to SetOneBytes. BufferEntryForKey takes no pressed
// flag and answers for a press: first the editing keys that have a character of their own, then
// kExtended, where Num Lock decides whether the keypad entries count. The two lookups are
// independent, so a key wanted in both forms needs an entry for each. An empty result means the
// key was not found.
struct KeyCode {
    SDL_Scancode scancode;
    uint8_t code;
};

// Set-1 make codes of the 105-key PC keyboard.
constexpr std::array kSetOne = {
    KeyCode{SDL_SCANCODE_ESCAPE, 0x01},
    KeyCode{SDL_SCANCODE_1, 0x02},
    KeyCode{SDL_SCANCODE_2, 0x03},
    KeyCode{SDL_SCANCODE_3, 0x04},
    KeyCode{SDL_SCANCODE_4, 0x05},
    KeyCode{SDL_SCANCODE_5, 0x06},
    KeyCode{SDL_SCANCODE_6, 0x07},
    KeyCode{SDL_SCANCODE_7, 0x08},
    KeyCode{SDL_SCANCODE_8, 0x09},
    KeyCode{SDL_SCANCODE_9, 0x0A},
    KeyCode{SDL_SCANCODE_0, 0x0B},
    KeyCode{SDL_SCANCODE_MINUS, 0x0C},
    KeyCode{SDL_SCANCODE_EQUALS, 0x0D},
    KeyCode{SDL_SCANCODE_BACKSPACE, 0x0E},
    KeyCode{SDL_SCANCODE_TAB, 0x0F},
    KeyCode{SDL_SCANCODE_Q, 0x10},
    KeyCode{SDL_SCANCODE_W, 0x11},
    KeyCode{SDL_SCANCODE_E, 0x12},
    KeyCode{SDL_SCANCODE_R, 0x13},
    KeyCode{SDL_SCANCODE_T, 0x14},
    KeyCode{SDL_SCANCODE_Y, 0x15},
    KeyCode{SDL_SCANCODE_U, 0x16},
    KeyCode{SDL_SCANCODE_I, 0x17},
    KeyCode{SDL_SCANCODE_O, 0x18},
    KeyCode{SDL_SCANCODE_P, 0x19},
    KeyCode{SDL_SCANCODE_LEFTBRACKET, 0x1A},
    KeyCode{SDL_SCANCODE_RIGHTBRACKET, 0x1B},
    KeyCode{SDL_SCANCODE_RETURN, 0x1C},
    KeyCode{SDL_SCANCODE_LCTRL, 0x1D},
    KeyCode{SDL_SCANCODE_A, 0x1E},
    KeyCode{SDL_SCANCODE_S, 0x1F},
    KeyCode{SDL_SCANCODE_D, 0x20},
    KeyCode{SDL_SCANCODE_F, 0x21},
    KeyCode{SDL_SCANCODE_G, 0x22},
    KeyCode{SDL_SCANCODE_H, 0x23},
    KeyCode{SDL_SCANCODE_J, 0x24},
    KeyCode{SDL_SCANCODE_K, 0x25},
    KeyCode{SDL_SCANCODE_L, 0x26},
    KeyCode{SDL_SCANCODE_SEMICOLON, 0x27},
    KeyCode{SDL_SCANCODE_APOSTROPHE, 0x28},
    KeyCode{SDL_SCANCODE_GRAVE, 0x29},
    KeyCode{SDL_SCANCODE_LSHIFT, 0x2A},
    KeyCode{SDL_SCANCODE_BACKSLASH, 0x2B},
    KeyCode{SDL_SCANCODE_NONUSHASH, 0x2B},
    KeyCode{SDL_SCANCODE_Z, 0x2C},
    KeyCode{SDL_SCANCODE_X, 0x2D},
    KeyCode{SDL_SCANCODE_C, 0x2E},
    KeyCode{SDL_SCANCODE_V, 0x2F},
    KeyCode{SDL_SCANCODE_B, 0x30},
    KeyCode{SDL_SCANCODE_N, 0x31},
    KeyCode{SDL_SCANCODE_M, 0x32},
    KeyCode{SDL_SCANCODE_COMMA, 0x33},
    KeyCode{SDL_SCANCODE_PERIOD, 0x34},
    KeyCode{SDL_SCANCODE_SLASH, 0x35},
    KeyCode{SDL_SCANCODE_RSHIFT, 0x36},
    KeyCode{SDL_SCANCODE_KP_MULTIPLY, 0x37},
    KeyCode{SDL_SCANCODE_LALT, 0x38},
    KeyCode{SDL_SCANCODE_SPACE, 0x39},
    KeyCode{SDL_SCANCODE_CAPSLOCK, 0x3A},
    KeyCode{SDL_SCANCODE_F1, 0x3B},
    KeyCode{SDL_SCANCODE_F2, 0x3C},
    KeyCode{SDL_SCANCODE_F3, 0x3D},
    KeyCode{SDL_SCANCODE_F4, 0x3E},
    KeyCode{SDL_SCANCODE_F5, 0x3F},
    KeyCode{SDL_SCANCODE_F6, 0x40},
    KeyCode{SDL_SCANCODE_F7, 0x41},
    KeyCode{SDL_SCANCODE_F8, 0x42},
    KeyCode{SDL_SCANCODE_F9, 0x43},
    KeyCode{SDL_SCANCODE_F10, 0x44},
    KeyCode{SDL_SCANCODE_NUMLOCKCLEAR, 0x45},
    KeyCode{SDL_SCANCODE_SCROLLLOCK, 0x46},
    KeyCode{SDL_SCANCODE_KP_7, 0x47},
    KeyCode{SDL_SCANCODE_KP_8, 0x48},
    KeyCode{SDL_SCANCODE_KP_9, 0x49},
    KeyCode{SDL_SCANCODE_KP_MINUS, 0x4A},
    KeyCode{SDL_SCANCODE_KP_4, 0x4B},
    KeyCode{SDL_SCANCODE_KP_5, 0x4C},
    KeyCode{SDL_SCANCODE_KP_6, 0x4D},
    KeyCode{SDL_SCANCODE_KP_PLUS, 0x4E},
    KeyCode{SDL_SCANCODE_KP_1, 0x4F},
    KeyCode{SDL_SCANCODE_KP_2, 0x50},
    KeyCode{SDL_SCANCODE_KP_3, 0x51},
    KeyCode{SDL_SCANCODE_KP_0, 0x52},
    KeyCode{SDL_SCANCODE_KP_PERIOD, 0x53},
    KeyCode{SDL_SCANCODE_NONUSBACKSLASH, 0x56},
    KeyCode{SDL_SCANCODE_F11, 0x57},
    KeyCode{SDL_SCANCODE_F12, 0x58},
    // The grey keys send their keypad twin's code behind the prefix.
    KeyCode{SDL_SCANCODE_KP_ENTER, 0x1C},
    KeyCode{SDL_SCANCODE_RCTRL, 0x1D},
    KeyCode{SDL_SCANCODE_KP_DIVIDE, 0x35},
    KeyCode{SDL_SCANCODE_PRINTSCREEN, 0x37},
    KeyCode{SDL_SCANCODE_RALT, 0x38},
    KeyCode{SDL_SCANCODE_HOME, 0x47},
    KeyCode{SDL_SCANCODE_UP, 0x48},
    KeyCode{SDL_SCANCODE_PAGEUP, 0x49},
    KeyCode{SDL_SCANCODE_LEFT, 0x4B},
    KeyCode{SDL_SCANCODE_RIGHT, 0x4D},
    KeyCode{SDL_SCANCODE_END, 0x4F},
    KeyCode{SDL_SCANCODE_DOWN, 0x50},
    KeyCode{SDL_SCANCODE_PAGEDOWN, 0x51},
    KeyCode{SDL_SCANCODE_INSERT, 0x52},
    KeyCode{SDL_SCANCODE_DELETE, 0x53},
    KeyCode{SDL_SCANCODE_LGUI, 0x5B},
    KeyCode{SDL_SCANCODE_RGUI, 0x5C},
    KeyCode{SDL_SCANCODE_APPLICATION, 0x5D},
};

// Decided: only the keys the old buffer read and an input script names, so F11 and F12 type nothing.
// Keys that reach the buffer as code 0 and their scan code. The keypad ones only with Num Lock
// off; with it on they type their digits as text.
struct ExtendedKey {
    SDL_Scancode scancode;
    // Written in decimal here but the same number kSetOne gives in hex: Up is 72 in this table and
    // 0x48 in that one.
    uint8_t code;
    // True makes the entry depend on Num Lock; the grey keys and function keys have false and
    // match in either state.
    bool keypad;
};

// A grey key and its keypad twin carry the same code, so the buffer entry cannot tell Up from
// keypad 8: both give 72. Keypad 5 has no entry and yields nothing even with Num Lock off.
constexpr std::array kExtended = {
    ExtendedKey{SDL_SCANCODE_UP, 72, false},     ExtendedKey{SDL_SCANCODE_DOWN, 80, false},
    ExtendedKey{SDL_SCANCODE_LEFT, 75, false},   ExtendedKey{SDL_SCANCODE_RIGHT, 77, false},
    ExtendedKey{SDL_SCANCODE_PAGEUP, 73, false}, ExtendedKey{SDL_SCANCODE_PAGEDOWN, 81, false},
    ExtendedKey{SDL_SCANCODE_HOME, 71, false},   ExtendedKey{SDL_SCANCODE_END, 79, false},
    ExtendedKey{SDL_SCANCODE_INSERT, 82, false}, ExtendedKey{SDL_SCANCODE_DELETE, 83, false},
    ExtendedKey{SDL_SCANCODE_KP_8, 72, true},    ExtendedKey{SDL_SCANCODE_KP_2, 80, true},
    ExtendedKey{SDL_SCANCODE_KP_4, 75, true},    ExtendedKey{SDL_SCANCODE_KP_6, 77, true},
    ExtendedKey{SDL_SCANCODE_KP_9, 73, true},    ExtendedKey{SDL_SCANCODE_KP_3, 81, true},
    ExtendedKey{SDL_SCANCODE_KP_7, 71, true},    ExtendedKey{SDL_SCANCODE_KP_1, 79, true},
    ExtendedKey{SDL_SCANCODE_KP_0, 82, true},    ExtendedKey{SDL_SCANCODE_KP_PERIOD, 83, true},
    ExtendedKey{SDL_SCANCODE_F1, 59, false},     ExtendedKey{SDL_SCANCODE_F2, 60, false},
    ExtendedKey{SDL_SCANCODE_F3, 61, false},     ExtendedKey{SDL_SCANCODE_F4, 62, false},
    ExtendedKey{SDL_SCANCODE_F5, 63, false},     ExtendedKey{SDL_SCANCODE_F6, 64, false},
    ExtendedKey{SDL_SCANCODE_F7, 65, false},     ExtendedKey{SDL_SCANCODE_F8, 66, false},
    ExtendedKey{SDL_SCANCODE_F9, 67, false},     ExtendedKey{SDL_SCANCODE_F10, 68, false},
};

// The parentheses matter: they pick the count-and-character constructor. With braces, {1, c} would
// be a list of two characters, byte 1 and then c.
std::string Character(char c) { return std::string(1, c); }

}  // namespace

std::vector<uint8_t> KeyboardBytes(SDL_Scancode scancode, bool pressed) {
    // Pause has no row in kSetOne, so without this line it would fall through to the empty result.
    if (scancode == SDL_SCANCODE_PAUSE) return PauseBytes(pressed);
    for (const KeyCode& key : kSetOne) {
        // The table holds make codes alone, and the pressed flag is what tells a release apart.
        // Return and keypad Enter both pass 0x1C, so they give identical bytes; the same goes for
        // the two keys that share 0x2B.
        if (key.scancode == scancode) return SetOneBytes(key.code, pressed);
    }
    return {};
}

// The switch runs before Num Lock is looked at, so keypad Enter gives 13 in either state, just as
// Return does.
std::string BufferEntryForKey(SDL_Scancode scancode, uint16_t modifiers) {
    switch (scancode) {
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Character(13);
        case SDL_SCANCODE_BACKSPACE: return Character(8);
        case SDL_SCANCODE_ESCAPE: return Character(27);
        case SDL_SCANCODE_TAB: return Character(9);
        default: break;
    }
    // Num Lock is the one modifier that counts here. Shift, Ctrl and Alt are ignored, so Shift+F1
    // gives the same entry as F1 alone.
    const bool numLock = (modifiers & KMOD_NUM) != 0;
    for (const ExtendedKey& key : kExtended) {
        // The brace list keeps the leading zero and makes a string of length 2; built from a C
        // string it would end at that zero and be empty. Up gives the bytes 0 and 72. Keypad 8
        // gives the same with Num Lock off, but with it on the entry is passed over, no later one
        // matches, and the result is empty.
        if (key.scancode == scancode && !(key.keypad && numLock)) return std::string{'\0', static_cast<char>(key.code)};
    }
    return {};
}

}  // namespace vyrex
