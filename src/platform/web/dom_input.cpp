// The page's keys, touch controls, gamepads, focus and mouse, posted to the machine as the PC's devices sent them.
#include "platform/web/dom_input.h"

#include <algorithm>
#include <cmath>

#include "platform/keyboard_port.h"
#include "platform/machine.h"
#include "platform/text_input.h"
#include "platform/web/dom_keys.h"

namespace vyrex {

namespace {

// A CSS offset along the canvas as the driver's position, 0 to range.
int16_t CanvasAxis(double offset, double length, uint16_t range) {
    if (!(length > 0)) return 0;
    const double scaled = std::nearbyint(offset * range / length);
    return static_cast<int16_t>(std::clamp(scaled, 0.0, static_cast<double>(range)));
}

// Decided: F11 and F12 are the browser's (full screen, its tools); the game has no use for them.
bool BrowsersKey(const DomKey& key) { return key.ctrl || key.meta || key.code == "F11" || key.code == "F12"; }

}  // namespace

bool DomInput::KeyDown(Machine& machine, const DomKey& key) {
    if (held_.insert(std::string(key.code)).second) ++presses_;
    Press(machine, key);
    // Every other key stays in the game, so Tab, Space and the arrows do not move the page.
    return BrowsersKey(key);
}

void DomInput::Press(Machine& machine, const DomKey& key) {
    ++keyEvents_;
    std::string entry = BufferEntryForKey(key.key);
    if (entry.empty()) entry = TypedByKey(key.key, key.ctrl, key.alt, key.meta);
    Post(machine, SetOneBytesForCode(key.code, true), entry);
}

void DomInput::ControlKey(Machine& machine, const DomKey& key, bool pressed) {
    if (!pressed) {
        ++keyEvents_;
        Post(machine, SetOneBytesForCode(key.code, false), "");
        return;
    }
    ++presses_;
    Press(machine, key);
}

void DomInput::Typed(Machine& machine, std::string_view utf8) {
    ++keyEvents_;
    for (const char c : TypedCharacters(utf8)) Post(machine, {}, std::string(1, c));
}

void DomInput::PadKeys(Machine& machine, const std::vector<KeyChange>& changes, bool startInKeyWait) {
    if (startInKeyWait) {
        ++keyEvents_;
        ++presses_;
    }
    for (const KeyChange& change : changes) {
        ++keyEvents_;
        if (change.pressed) ++presses_;
        const std::string entry = change.pressed ? ConsoleEntryForPadKey(change.code) : "";
        Post(machine, SetOneBytes(change.code, change.pressed), entry);
    }
}

void DomInput::KeyUp(Machine& machine, std::string_view code) {
    ++keyEvents_;
    if (const auto found = held_.find(code); found != held_.end()) held_.erase(found);
    Post(machine, SetOneBytesForCode(code, false), "");
}

// Decided: every held key is let go with the focus, so none stays held in the key table.
void DomInput::FocusLost(Machine& machine) {
    for (const std::string& code : held_) Post(machine, SetOneBytesForCode(code, false), "");
    held_.clear();
}

void DomInput::FrameRan(Machine& machine) {
    for (const std::vector<uint8_t>& release : taps_.FrameRan()) machine.PostKey(release, "");
}

void DomInput::Post(Machine& machine, const std::vector<uint8_t>& bytes, const std::string& entry) {
    // Mended: a key sent down and up at once (by a test driver, an on-screen keyboard, a remote
    // desktop) left the table before any frame read it; its release now waits for the next flip.
    if (machine.keyboardHooked() && !taps_.PassNow(bytes)) return;
    machine.PostKey(bytes, entry);
}

void DomInput::Mouse(Machine& machine, double x, double y, double width, double height, int buttons) {
    // MouseEvent.buttons has the driver's bits, 1 left, 2 right, 4 middle; the driver drops the rest.
    machine.PostMouse(CanvasAxis(x, width, machine.mouseXRange()), CanvasAxis(y, height, machine.mouseYRange()),
                      static_cast<int16_t>(buttons));
}

}  // namespace vyrex
