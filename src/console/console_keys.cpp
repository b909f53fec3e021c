// Opening the console and the keys it takes while open: typing, paging, Enter, closing.
#include "console/console_keys.h"

#include <string>

#include "console/console_draw.h"
#include "console/interpreter.h"
#include "flight/keyboard.h"
#include "records/game.h"

namespace vyrex {

namespace {

constexpr int kEscape = 27;
constexpr int kPageDown = -81;
constexpr int kPageUp = -73;
constexpr int kBackquote = 96;
constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kFirstPrintable = 32;
constexpr int kLastPrintable = 125;
constexpr int kFirstTypedLine = 6;  // lines 0 to 5 only fill the view above the first typed line

// An ordinary key is its character code; an extended key is minus its scan code.
int KeyCode(const std::string& key) {
    const int first = static_cast<unsigned char>(key[0]);
    if (first != 0) return first;
    return key.size() > 1 ? -static_cast<unsigned char>(key[1]) : 0;
}

void StartClosing(ConsoleState& c) {
    // Closing always runs from full height, even when the console had not finished opening.
    c.opening = 0;
    c.height = kConsoleFullHeight;
}

}  // namespace

void OpenConsole(Game& g) {
    RemoveKeyboardHandler(g);
    g.console.opening = 1;
    g.console.open = 1;
    g.console.height = 0;
}

void ConsoleKeyHandler(Game& g, const std::string& handedKey) {
    // A copy: the key is handed as keytext itself, which is cleared next.
    const std::string key = handedKey;
    // Mended: consumed here, so a line that faults is not handed over again in every later frame.
    g.state.keytext.clear();
    if (key.empty()) return;
    const int code = KeyCode(key);
    ConsoleState& c = g.console;
    g.state.thetarate = 0;
    g.state.sthetarate = 0;
    if (code == kEscape) {
        StartClosing(c);
        return;
    }
    if (code == kPageDown) c.current = ClampLine(c.current + 1);
    if (code == kPageUp) c.current = ClampLine(c.current - 1);
    if (c.current < kFirstTypedLine) c.current = kFirstTypedLine;
    std::string& line = CurrentLine(c);
    if (code == kBackquote) {
        StartClosing(c);
        return;
    }
    if (code >= kFirstPrintable && code <= kLastPrintable) line += static_cast<char>(code);
    if (code == kBackspace && !line.empty()) line.pop_back();
    if (code == kEnter && !line.empty()) {
        ExecuteLine(g);
        c.current = ClampLine(c.current + 1);
    }
}

}  // namespace vyrex
