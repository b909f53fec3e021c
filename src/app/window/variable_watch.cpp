// The watch of console variables: the names --watch-vars and watch_vars give, checked, and their lines as the console shows the values.
#include "app/window/variable_watch.h"

#include <fmt/format.h>

#include <algorithm>

#include "console/console_text.h"
#include "console/registry.h"
#include "fault/message_text.h"

namespace vyrex {

namespace {

// A name without its type character; inispeed has none.
std::string_view Bare(std::string_view name) {
    return !name.empty() && std::string_view("!%$").find(name.back()) != std::string_view::npos
               ? name.substr(0, name.size() - 1)
               : name;
}

// A readable name of the same field under another type character ("speed!" for "speed%"); "" when none.
std::string MeantName(const std::string& name) {
    for (const GameVariable& variable : GameVariables()) {
        if (!variable.Readable() || variable.consoleName == "var1$") continue;
        if (Bare(variable.consoleName) == Bare(name)) return std::string(variable.consoleName);
    }
    return {};
}

std::string Refusal(const std::string& name) {
    if (name == "var1$") return "'var1$' holds text, which the console cannot show";
    for (const GameVariable& variable : GameVariables()) {
        if (variable.consoleName == name && !variable.Readable())
            return fmt::format("'{}' can only be written, not read", name);
    }
    const std::string meant = MeantName(name);
    std::string refusal = fmt::format("'{}' is no variable the console can read", EscapedText(name));
    if (!meant.empty()) refusal += fmt::format(" ({} is)", meant);
    return refusal;
}

}  // namespace

WatchedNames ReadWatchList(std::string_view list) {
    WatchedNames read;
    for (size_t start = 0; start <= list.size();) {
        const size_t comma = std::min(list.find(',', start), list.size());
        const std::string name = TrimBlanks(list.substr(start, comma - start));
        start = comma + 1;
        if (name.empty()) continue;
        // Decided: only what a read gives a number for is watched; functions, var1$ and the
        // names the console can only write are refused at start, not shown as 0.
        if (NamesFunction(name) || !ReadVariable(GameState{}, name)) {
            return {{}, Refusal(name)};
        }
        read.names.push_back(name);
    }
    return read;
}

std::string WatchListText(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ",") + name;
    return text;
}

std::vector<std::string> WatchLines(const GameState& state, const std::vector<std::string>& names) {
    size_t widest = 0;
    for (const std::string& name : names) widest = std::max(widest, name.size());
    std::vector<std::string> lines;
    for (const std::string& name : names) {
        const std::string value = FormatNumber(ReadVariable(state, name).value_or(0));
        lines.push_back(name + std::string(widest - name.size() + 1, ' ') + value);
    }
    return lines;
}

}  // namespace vyrex
