// A console script file as load puts it into the console's lines, each line cut into its word slots.
#include "app/check/script_lines.h"

#include <algorithm>

#include "console/expressions.h"
#include "console/script_files.h"
#include "records/game.h"

namespace vyrex {

namespace {

// The slots after `if a r b` that hold its then-word, and where its command begins, for a single
// comparison and for one joined by and, or or xor.
constexpr int kSingleCommandSlot = 5;
constexpr int kJoinSlot = 4;
constexpr int kJoinedCommandSlot = 9;

SlotWords WordsOf(const std::string& text, const LineSplit& split, int64_t fileLine) {
    SlotWords words;
    words.fileLine = fileLine;
    words.lineLength = text.size();
    for (size_t k = 0; k < split.count; ++k) {
        words.slots[k] = text.substr(split.words[k].start, split.words[k].length);
        words.starts[k] = split.words[k].start;
    }
    return words;
}

}  // namespace

Place SlotWords::PlaceOf(int slot) const {
    const auto k = static_cast<size_t>(slot);
    if (slots[k].empty()) return {fileLine, static_cast<int64_t>(lineLength) + 1, 1};
    return {fileLine, static_cast<int64_t>(starts[k]) + 1, slots[k].size()};
}

SlotWords SlotWords::Shifted(int first, int to) const {
    SlotWords moved = *this;
    int target = to;
    for (int slot = first; slot < kWordSlots; ++slot, ++target) {
        moved.slots[static_cast<size_t>(target)] = slots[static_cast<size_t>(slot)];
        moved.starts[static_cast<size_t>(target)] = starts[static_cast<size_t>(slot)];
    }
    for (; target < kWordSlots; ++target) moved.slots[static_cast<size_t>(target)].clear();
    return moved;
}

SlotWords IfCommandWords(const SlotWords& words) {
    return IsJoinWord(words[kJoinSlot]) ? words.Shifted(kJoinedCommandSlot, 0) : words.Shifted(kSingleCommandSlot, 0);
}

const LoadedLine* LoadedScript::AtConsoleLine(int line) const {
    if (lines.empty()) return nullptr;
    const int first = lines.front().bufferLine;
    if (line < first || line >= first + static_cast<int>(lines.size())) return nullptr;
    return &lines[static_cast<size_t>(line - first)];
}

int64_t LoadedScript::FileLineOf(int consoleLine) const {
    return lines.empty() ? 0 : consoleLine - lines.front().bufferLine + 1;
}

LoadedScript LoadScript(std::string_view bytes) {
    LoadedScript script;
    script.scratch = std::make_unique<ScratchGame>();
    Game& g = script.scratch->game;
    // Marks no console line can hold, to tell whether load set the markers.
    constexpr int16_t kUnset = -1;
    g.script.startLine = kUnset;
    g.script.endLine = kUnset;
    const int first = g.console.current + 1;
    // Decided: the script is placed as load places it from the console's first line.
    const PlacedLines placed = PlaceLoadedLines(g, bytes);
    script.dropped = placed.dropped;
    if (g.script.startLine != kUnset) script.startLine = g.script.startLine;
    if (g.script.endLine != kUnset) script.endLine = g.script.endLine;
    for (int k = 0; k < placed.count; ++k) {
        LoadedLine line;
        line.fileLine = k + 1;
        line.bufferLine = first + k;
        line.text = g.console.lines[static_cast<size_t>(first + k)];
        line.split = SplitLine(line.text);
        line.words = WordsOf(line.text, line.split, line.fileLine);
        script.lines.push_back(std::move(line));
    }
    return script;
}

}  // namespace vyrex
