// The headless runner's input script: one command a line, read and checked line by line.
#include "app/runner/input_script.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <limits>
#include <vector>

#include "fault/message_text.h"
#include "records/read_decimal.h"

namespace vyrex {

namespace {

// Turns script text into ScriptLine values, one line at a time. ReadScriptLine fetches a line;
// ParseScriptLine splits it into words, looks up the command, checks the number of arguments and
// converts each one. Text that breaks a rule throws MalformedLine. The words are views into the
// caller's line, so that line must stay unchanged during the parse; text kept in the result is
// copied.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        const size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) ++i;
        // After trailing blanks i equals start, so no empty word is stored; ParseScriptLine relies
        // on this when it reads words[0][0].
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// A control character in the word would be invisible in the message, or break its line; a line
// of a megabyte would fill the terminal.
std::string QuotedWord(std::string_view word) { return EscapedText(Quoted(word)); }

// The command itself is words[0], hence the one added: "mouse 1 2" has three words where four are
// needed.
void ExpectArguments(const std::vector<std::string_view>& words, size_t count) {
    if (words.size() < count + 1) throw MalformedLine("missing argument");
    if (words.size() > count + 1) throw MalformedLine("surplus argument");
}

uint64_t WholeCount(std::string_view word) {
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops quietly at the first character it cannot use, so "12x" is caught only by
    // comparing end; a count too big for 64 bits is caught by error.
    if (word.empty() || error != std::errc() || end != word.data() + word.size())
        throw MalformedLine(QuotedWord(word) + " is not a whole number >= 0");
    return value;
}

uint8_t ScanCode(std::string_view word) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, 16);
    // The length limit refuses "01C", though its value would fit. 80 and above are refused because
    // set 1 marks a break code with that bit, and up is the command for those.
    if (word.empty() || word.size() > 2 || error != std::errc() || end != word.data() + word.size() || value < 0x01 ||
        value > 0x7F)
        throw MalformedLine(QuotedWord(word) + " is not a scan code from 01 to 7F");
    return static_cast<uint8_t>(value);
}

double Seconds(std::string_view word) {
    double value = 0;
    const auto [end, error] = ReadDecimal(word.data(), word.data() + word.size(), value);
    // NaN compares false with 0, so the test for below zero would let it through without isfinite.
    if (word.empty() || error != std::errc() || end != word.data() + word.size() || !std::isfinite(value) || value < 0)
        throw MalformedLine(QuotedWord(word) + " is not a number of seconds >= 0");
    return value;
}

// The range in the message is that of int16_t itself: from_chars reports 32768 as out of range.
int16_t MouseNumber(std::string_view word) {
    int16_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc() || end != word.data() + word.size())
        throw MalformedLine(QuotedWord(word) + " is not a whole number from -32768 to 32767");
    return value;
}

void NameKey(ScriptLine& line, std::string_view name) {
    for (const ScriptKeyName& key : kScriptKeyNames) {
        if (name != key.name) continue;
        line.extendedKey = key.extended;
        // Only one of scanCode and character is set; extendedKey tells which one to read.
        if (key.extended) line.scanCode = key.code;
        else line.character = static_cast<char>(key.code);
        return;
    }
    throw MalformedLine("unknown key name " + QuotedWord(name));
}

ScriptCommand CommandNamed(std::string_view name) {
    for (const ScriptCommandWord& known : kScriptCommandWords)
        if (name == known.word) return known.command;
    throw MalformedLine("unknown command " + QuotedWord(name));
}

// Everything after the one blank that follows the word "type", blanks included.
std::string TypedText(std::string_view line) {
    // The caller has already found a word, so start is a real position; 4 is the length of "type".
    // From "type  ab", with two blanks, the result is " ab".
    const size_t start = line.find_first_not_of(" \t");
    const std::string_view rest = line.substr(start + 4);
    if (rest.size() < 2) throw MalformedLine("missing argument");
    return std::string(rest.substr(1));
}

}  // namespace

std::optional<ScriptLine> ParseScriptLine(std::string_view text) {
    const std::vector<std::string_view> words = SplitWords(text);
    if (words.empty() || words[0][0] == '#') return std::nullopt;
    ScriptLine line;
    line.command = CommandNamed(words[0]);
    switch (line.command) {
        case ScriptCommand::Frames:
            ExpectArguments(words, 1);
            line.count = WholeCount(words[1]);
            break;
        case ScriptCommand::Down:
        case ScriptCommand::Up:
            ExpectArguments(words, 1);
            line.scanCode = ScanCode(words[1]);
            break;
        // Takes the raw line instead of the words, since splitting would lose the blanks inside
        // the text.
        case ScriptCommand::Type: line.text = TypedText(text); break;
        case ScriptCommand::Key:
            ExpectArguments(words, 1);
            NameKey(line, words[1]);
            break;
        case ScriptCommand::Clock:
        case ScriptCommand::Tick:
            ExpectArguments(words, 1);
            line.seconds = Seconds(words[1]);
            break;
        case ScriptCommand::Mouse:
            ExpectArguments(words, 3);
            line.x = MouseNumber(words[1]);
            line.y = MouseNumber(words[2]);
            line.buttons = MouseNumber(words[3]);
            break;
        case ScriptCommand::Dump:
        case ScriptCommand::Shot:
        case ScriptCommand::Welcome:
            ExpectArguments(words, 1);
            line.text = std::string(words[1]);
            break;
        case ScriptCommand::Gif:
        case ScriptCommand::GifEnd:
            ExpectArguments(words, 1);
            if (words[1] == "end") line.command = ScriptCommand::GifEnd;
            line.text = std::string(words[1]);
            break;
    }
    return line;
}

bool ReadScriptLine(std::istream& script, std::string& line) {
    if (!std::getline(script, line)) return false;
    // Without this a script with CR LF line ends would fail: IsBlank does not count CR, so "frames
    // 3" would end in the word "3\r".
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

}  // namespace vyrex
