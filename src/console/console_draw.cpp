// DrawConsole: the drop-down animation, the seven rows and the status line, drawn every frame.
#include "console/console_draw.h"

#include <algorithm>
#include <string>

#include "console/console_text.h"
#include "console/interpreter.h"
#include "console/registry.h"
#include "display/text.h"
#include "flight/keyboard.h"
#include "records/game.h"

namespace vyrex {

namespace {

constexpr int kViewWidth = 40;
constexpr int kColonAndCursor = 3;
constexpr char kCursor = static_cast<char>(219);
constexpr int32_t kConsoleColour = 28;
constexpr int32_t kConsoleBackground = 0;
constexpr int16_t kTextX = 1;
constexpr int16_t kStatusY = 71;
constexpr int kRowSpacing = 10;
// Characters of an 8-pixel font that fit on the 800-pixel screen from x = 1; the rest is
// never seen, so it is not handed to DrawText at all.
constexpr size_t kScreenColumns = 100;

void ComputeViewStart(ConsoleState& c) {
    const long long n = static_cast<long long>(LineText(c, c.current).size()) + kColonAndCursor;
    c.viewStart = n > kViewWidth ? static_cast<int32_t>(n - kViewWidth) : 1;
}

void Animate(Game& g) {
    ConsoleState& c = g.console;
    if (c.open == 1 && c.height < kConsoleFullHeight && c.opening == 1) c.height += 1;
    if (c.open == 1 && c.height > 0 && c.opening == 0) c.height -= 1;
    if (c.open == 1 && c.opening == 0 && c.height <= 0) {
        c.open = 0;
        InstallKeyboardHandler(g);
    }
}

}  // namespace

std::string ConsoleRowText(const Game& g, int row) {
    const ConsoleState& c = g.console;
    // While a script runs from line 0 the rows above it have no line: they show empty.
    const std::string& line = LineText(c, c.current - kConsoleRows + row);
    // The row is ":" + line (+ cursor); only its part from viewStart on is composed.
    const size_t from = static_cast<size_t>(std::max(c.viewStart, 1) - 1);
    std::string text;
    if (from == 0) text.push_back(':');
    const size_t lineFrom = from == 0 ? 0 : from - 1;
    if (lineFrom < line.size()) text.append(line, lineFrom, kScreenColumns);
    if (row == kConsoleRows) text += kCursor;
    if (text.size() > kScreenColumns) text.resize(kScreenColumns);
    return text;
}

std::string StatusLineText(const Game& g) {
    const auto& words = g.console.words;
    const bool invalid = words[0] == kInvalidCommandWord;
    if (!words[1].empty() && !invalid) return "Your last command was \"" + words[0] + " " + words[1] + "\"";
    if (invalid) return "Your last command was invalid";
    // Kept: any one word, a command such as do included, shows with the last value the console read.
    if (!words[0].empty()) return words[0] + " = \"" + TrimBlanks(FormatNumber(g.console.resultValue)) + "\"";
    return {};
}

void DrawConsole(Game& g) {
    ConsoleState& c = g.console;
    ComputeViewStart(c);
    Animate(g);
    for (int row = 1; row <= kConsoleRows; ++row) {
        if (c.open == 1 && c.height >= row) {
            const int16_t y = static_cast<int16_t>(1 + kRowSpacing * (row - 1));
            DrawText(g.video, kTextX, y, ConsoleRowText(g, row), kConsoleColour, kConsoleBackground);
        }
    }
    if (c.open == 1 && c.height >= kConsoleFullHeight) {
        std::string status = StatusLineText(g);
        if (status.size() > kScreenColumns) status.resize(kScreenColumns);
        if (!status.empty()) DrawText(g.video, kTextX, kStatusY, status, kConsoleColour, kConsoleBackground);
    }
}

}  // namespace vyrex
