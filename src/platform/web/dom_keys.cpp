// Browser keys as the PC keyboard sent them: KeyboardEvent.code to set-1 bytes, .key to buffer entries.
#include "platform/web/dom_keys.h"

#include <array>

#include "platform/keyboard_port.h"
#include "platform/text_input.h"

namespace vyrex {

namespace {

// One row of kSetOne: SetOneBytesForCode finds it by its whole, case-sensitive code and hands scan
// to SetOneBytes together with the press or release, so a row holds the make code alone and no
// release form.
struct KeyCode {
    std::string_view code;
    uint8_t scan;
};

// Set-1 make codes of the 105-key PC keyboard, by the position names of KeyboardEvent.code.
constexpr std::array kSetOne = {
    KeyCode{"Escape", 0x01},
    KeyCode{"Digit1", 0x02},
    KeyCode{"Digit2", 0x03},
    KeyCode{"Digit3", 0x04},
    KeyCode{"Digit4", 0x05},
    KeyCode{"Digit5", 0x06},
    KeyCode{"Digit6", 0x07},
    KeyCode{"Digit7", 0x08},
    KeyCode{"Digit8", 0x09},
    KeyCode{"Digit9", 0x0A},
    KeyCode{"Digit0", 0x0B},
    KeyCode{"Minus", 0x0C},
    KeyCode{"Equal", 0x0D},
    KeyCode{"Backspace", 0x0E},
    KeyCode{"Tab", 0x0F},
    KeyCode{"KeyQ", 0x10},
    KeyCode{"KeyW", 0x11},
    KeyCode{"KeyE", 0x12},
    KeyCode{"KeyR", 0x13},
    KeyCode{"KeyT", 0x14},
    KeyCode{"KeyY", 0x15},
    KeyCode{"KeyU", 0x16},
    KeyCode{"KeyI", 0x17},
    KeyCode{"KeyO", 0x18},
    KeyCode{"KeyP", 0x19},
    KeyCode{"BracketLeft", 0x1A},
    KeyCode{"BracketRight", 0x1B},
    KeyCode{"Enter", 0x1C},
    KeyCode{"ControlLeft", 0x1D},
    KeyCode{"KeyA", 0x1E},
    KeyCode{"KeyS", 0x1F},
    KeyCode{"KeyD", 0x20},
    KeyCode{"KeyF", 0x21},
    KeyCode{"KeyG", 0x22},
    KeyCode{"KeyH", 0x23},
    KeyCode{"KeyJ", 0x24},
    KeyCode{"KeyK", 0x25},
    KeyCode{"KeyL", 0x26},
    KeyCode{"Semicolon", 0x27},
    KeyCode{"Quote", 0x28},
    KeyCode{"Backquote", 0x29},
    KeyCode{"ShiftLeft", 0x2A},
    KeyCode{"Backslash", 0x2B},
    KeyCode{"KeyZ", 0x2C},
    KeyCode{"KeyX", 0x2D},
    KeyCode{"KeyC", 0x2E},
    KeyCode{"KeyV", 0x2F},
    KeyCode{"KeyB", 0x30},
    KeyCode{"KeyN", 0x31},
    KeyCode{"KeyM", 0x32},
    KeyCode{"Comma", 0x33},
    KeyCode{"Period", 0x34},
    KeyCode{"Slash", 0x35},
    KeyCode{"ShiftRight", 0x36},
    KeyCode{"NumpadMultiply", 0x37},
    KeyCode{"AltLeft", 0x38},
    KeyCode{"Space", 0x39},
    KeyCode{"CapsLock", 0x3A},
    KeyCode{"F1", 0x3B},
    KeyCode{"F2", 0x3C},
    KeyCode{"F3", 0x3D},
    KeyCode{"F4", 0x3E},
    KeyCode{"F5", 0x3F},
    KeyCode{"F6", 0x40},
    KeyCode{"F7", 0x41},
    KeyCode{"F8", 0x42},
    KeyCode{"F9", 0x43},
    KeyCode{"F10", 0x44},
    KeyCode{"NumLock", 0x45},
    KeyCode{"ScrollLock", 0x46},
    KeyCode{"Numpad7", 0x47},
    KeyCode{"Numpad8", 0x48},
    KeyCode{"Numpad9", 0x49},
    KeyCode{"NumpadSubtract", 0x4A},
    KeyCode{"Numpad4", 0x4B},
    KeyCode{"Numpad5", 0x4C},
    KeyCode{"Numpad6", 0x4D},
    KeyCode{"NumpadAdd", 0x4E},
    KeyCode{"Numpad1", 0x4F},
    KeyCode{"Numpad2", 0x50},
    KeyCode{"Numpad3", 0x51},
    KeyCode{"Numpad0", 0x52},
    KeyCode{"NumpadDecimal", 0x53},
    KeyCode{"IntlBackslash", 0x56},
    KeyCode{"F11", 0x57},
    KeyCode{"F12", 0x58},
    // The grey keys send their keypad twin's code behind the prefix.
    KeyCode{"NumpadEnter", 0x1C},
    KeyCode{"ControlRight", 0x1D},
    KeyCode{"NumpadDivide", 0x35},
    KeyCode{"PrintScreen", 0x37},
    KeyCode{"AltRight", 0x38},
    KeyCode{"Home", 0x47},
    KeyCode{"ArrowUp", 0x48},
    KeyCode{"PageUp", 0x49},
    KeyCode{"ArrowLeft", 0x4B},
    KeyCode{"ArrowRight", 0x4D},
    KeyCode{"End", 0x4F},
    KeyCode{"ArrowDown", 0x50},
    KeyCode{"PageDown", 0x51},
    KeyCode{"Insert", 0x52},
    KeyCode{"Delete", 0x53},
    KeyCode{"MetaLeft", 0x5B},
    KeyCode{"MetaRight", 0x5C},
    KeyCode{"ContextMenu", 0x5D},
};

// One row of kBufferEntries, found by key name in BufferEntryForKey. A non-zero character wins and
// scan is then not read. The scans here are decimal where kSetOne has hex: ArrowUp's 72 is 0x48
// there.
struct KeyEntry {
    std::string_view key;
    char character;  // 0: an extended key, code 0 and the scan code
    uint8_t scan;
};

// The keypad's keys with Num Lock off are named as their grey twins, so they land here too;
// with it on they type their digits as text.
constexpr std::array kBufferEntries = {
    KeyEntry{"Enter", 13, 0},     KeyEntry{"Backspace", 8, 0},   KeyEntry{"Escape", 27, 0},
    KeyEntry{"Tab", 9, 0},        KeyEntry{"ArrowUp", 0, 72},    KeyEntry{"ArrowDown", 0, 80},
    KeyEntry{"ArrowLeft", 0, 75}, KeyEntry{"ArrowRight", 0, 77}, KeyEntry{"PageUp", 0, 73},
    KeyEntry{"PageDown", 0, 81},  KeyEntry{"Home", 0, 71},       KeyEntry{"End", 0, 79},
    KeyEntry{"Insert", 0, 82},    KeyEntry{"Delete", 0, 83},     KeyEntry{"F1", 0, 59},
    KeyEntry{"F2", 0, 60},        KeyEntry{"F3", 0, 61},         KeyEntry{"F4", 0, 62},
    KeyEntry{"F5", 0, 63},        KeyEntry{"F6", 0, 64},         KeyEntry{"F7", 0, 65},
    KeyEntry{"F8", 0, 66},        KeyEntry{"F9", 0, 67},         KeyEntry{"F10", 0, 68},
};

// A key value is one character when it is one UTF-8 sequence; names such as "Shift" are longer.
bool IsOneCharacter(std::string_view key) {
    // front() on an empty view is undefined, so this test has to come first.
    if (key.empty()) return false;
    // Where char is signed, a lead byte of 0x80 or more would be negative and pass for ASCII
    // below; the cast prevents that.
    const auto lead = static_cast<uint8_t>(key.front());
    // The lead byte alone tells how long a UTF-8 sequence is. "é" is C3 A9: 0xC3 is below 0xE0, so
    // 2 bytes are expected and 2 are there. "F1" starts with 0x46, so 1 is expected, but its size
    // is 2 and it counts as a name.
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return key.size() == length;
}

}  // namespace

// Goes by the key's position, so the bytes are the same whatever the keyboard layout types there.
// DomInput calls it with pressed true for a press or repeat and false for a release.
std::vector<uint8_t> SetOneBytesForCode(std::string_view code, bool pressed) {
    // Pause sends a sequence of several bytes in set 1, which a row with a single scan cannot
    // hold, so it is answered before the table.
    if (code == "Pause") return PauseBytes(pressed);
    for (const KeyCode& key : kSetOne) {
        if (key.code == code) return SetOneBytes(key.scan, pressed);
    }
    // A code the table lacks gives no bytes; DomInput::Press still posts the key's text with them,
    // so such a key can type without touching a scan code.
    return {};
}

// DomInput::Press asks here first and turns to TypedByKey only when the result is empty. The
// modifiers are not passed in, so F1 gives the same entry with Shift held as without.
std::string BufferEntryForKey(std::string_view key) {
    for (const KeyEntry& entry : kBufferEntries) {
        if (entry.key != key) continue;
        if (entry.character != 0) return std::string(1, entry.character);
        // The braces build a string of exactly two bytes, 0 then 72 for ArrowUp; built from a C
        // string it would end at the leading zero.
        return std::string{'\0', static_cast<char>(entry.scan)};
    }
    return {};
}

// The text a key types, or nothing when it is part of a shortcut. Ctrl alone or Alt alone makes
// ctrl != alt true and gives nothing; both together pass, since Windows browsers can report AltGr
// as Ctrl with Alt, and characters such as "@" are typed that way on some layouts.
std::string TypedByKey(std::string_view key, bool ctrl, bool alt, bool meta) {
    if (meta || ctrl != alt || !IsOneCharacter(key)) return {};
    return TypedCharacters(key);
}

}  // namespace vyrex
