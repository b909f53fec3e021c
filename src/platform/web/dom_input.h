// The page's keys, touch controls, gamepads, focus and mouse, posted to the machine as the PC's devices sent them.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gamepad_keys.h"
#include "platform/quick_taps.h"

namespace vyrex {

class Machine;

// One key event as the browser reports it.
struct DomKey {
    std::string_view code;  // KeyboardEvent.code: the key's place on the keyboard
    std::string_view key;  // KeyboardEvent.key: what it types or its name
    bool ctrl = false, alt = false, meta = false;
};

class DomInput {
public:
    // A press (or a held key's repeat): its make code and its keyboard-buffer entry. Returns
    // whether the browser should have the key as well (its shortcuts with Ctrl or Meta, F11, F12).
    bool KeyDown(Machine& machine, const DomKey& key);
    void KeyUp(Machine& machine, std::string_view code);
    // A key of the page's touch controls or soft keyboard: posted as KeyDown and KeyUp post the
    // keyboard's, but held by a finger, not by the focused picture, so a lost focus keeps it.
    void ControlKey(Machine& machine, const DomKey& key, bool pressed);
    // Characters of the soft keyboard: the keyboard buffer gets them as the window's typed text.
    void Typed(Machine& machine, std::string_view utf8);
    // Gamepad keys as they changed; startInKeyWait: start was pressed while the game waits for a key.
    void PadKeys(Machine& machine, const std::vector<KeyChange>& changes, bool startInKeyWait);
    // The page lost the focus: every held key is let go, or it would stay down in the key table.
    void FocusLost(Machine& machine);
    // The game has run a frame: the releases of keys tapped before it go to the key table now.
    void FrameRan(Machine& machine);
    // The pointer at (x, y) CSS pixels on a canvas of width x height, buttons as MouseEvent.buttons.
    void Mouse(Machine& machine, double x, double y, double width, double height, int buttons);

    // Presses so far, not counting repeats: the key wait ends at the next one.
    uint64_t presses() const { return presses_; }
    // Key events so far, presses, repeats and releases, the controls' keys, typed text and pad
    // changes too, so a test knows when its keys are in.
    uint64_t keyEvents() const { return keyEvents_; }

private:
    void Press(Machine& machine, const DomKey& key);
    void Post(Machine& machine, const std::vector<uint8_t>& bytes, const std::string& entry);

    std::set<std::string, std::less<>> held_;
    QuickTaps taps_;
    uint64_t presses_ = 0;
    uint64_t keyEvents_ = 0;
};

}  // namespace vyrex
