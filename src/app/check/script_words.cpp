// The words of a console script line read as the interpreter reads them: names, numbers, functions.
#include "app/check/script_words.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <variant>
#include <vector>

#include "console/console_text.h"
#include "console/expressions.h"
#include "console/interpreter.h"
#include "fault/message_text.h"
#include "fault/runtime_fault.h"

namespace vyrex {

namespace {

// Judges single words of a script line and reports those the console would misread, reject or
// fault on. Operand and Term sort a word into missing, number, zero or name, and pass it on to
// NumberPart or Lookup. Lookup checks a name against the console's variables and sends function
// calls to Function, which hands a plain name inside the parentheses back to Lookup. Write judges
// the name of a variable to be set, and GuessFor adds a hint to unknown names.
constexpr std::array<std::string_view, 3> kFunctionNames{"sin", "cos", "tan"};
constexpr size_t kLongestGuessed = 32;

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Letters added, dropped or changed to make one word of the other.
size_t EditDistance(std::string_view a, std::string_view b) {
    // One row of the usual table is enough: row[j] is the distance from the part of a read so far
    // to the first j letters of b, and diagonal saves the value about to be overwritten. Two
    // swapped letters cost 2, as in `laod` for `load`.
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// Commands go in before variables, so when two words are equally close GuessFor offers the
// command.
std::vector<std::string_view> KnownWords(bool asCommand) {
    std::vector<std::string_view> words;
    if (asCommand)
        for (const CommandRow& row : Commands()) words.push_back(row.word);
    for (const GameVariable& v : GameVariables())
        if (v.access != ConsoleAccess::DumpOnly) words.push_back(v.consoleName);
    return words;
}

// The width is at least 1, so the empty argument of `sin()` still marks a character, its closing
// parenthesis.
Place Within(const Place& place, size_t offset, size_t width) {
    return {place.line, place.column + static_cast<int64_t>(offset), std::max<size_t>(width, 1)};
}

}  // namespace

bool IsText(const GameVariable& v) { return std::holds_alternative<std::string GameState::*>(v.field); }

bool IsLabelWord(const std::string& word) { return word.size() > 1 && word.back() == ':'; }

// Case must match exactly, and a dump-only variable counts as unknown, just as a misspelt one
// does.
const GameVariable* ConsoleVariable(std::string_view name) {
    for (const GameVariable& v : GameVariables())
        if (v.access != ConsoleAccess::DumpOnly && v.consoleName == name) return &v;
    return nullptr;
}

// Tests the characters, not their order: `1.5e3` passes and so does `1-2`, while `12ab` fails on
// its letters and `e` for want of a digit.
bool LooksLikeNumber(std::string_view word) {
    const bool digits = std::any_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits && word.find_first_not_of("0123456789+-.eEdD") == std::string_view::npos;
}

bool LooksLikeZero(std::string_view word) { return LooksLikeNumber(word) && NumberValue(word) == 0; }

// A value of 0 also stands for a word that is no number, so zero is accepted in the one spelling
// `0`; `0.0` is refused.
bool IsNumberWord(const std::string& word) { return NumberValue(word) != 0 || word == "0"; }

// The hint starts with a blank so that it can be added to a message as it is, and is empty when
// nothing fits. Special cases come before the spelling search, which would miss them.
std::string GuessFor(const std::string& word, bool asCommand) {
    if (word.find('\t') != std::string::npos) return " (words are split at blanks only, not at tabs)";
    if (asCommand && word == "goto") return " (there is no goto: a script jumps with gosub, return and loop)";
    if (word.size() > 1 && word[0] == '-' && ConsoleVariable(word.substr(1)))
        return " (there is no minus before a name: write 0 - " + word.substr(1) + ")";
    // No name of the console's is long: a long word is no slip of one.
    if (word.size() > kLongestGuessed) return "";
    const std::vector<std::string_view> known = KnownWords(asCommand);
    for (const std::string_view k : known)
        if (SameIgnoringCase(k, word)) return " (did you mean " + Quoted(k) + "? upper and lower case differ)";
    // Short words are close to too many others, so `prnt` with four letters may be off by 1 and
    // `gosbu` with five by 2.
    const size_t allowed = word.size() >= 5 ? 2 : 1;
    std::string_view best;
    size_t bestDistance = allowed + 1;
    for (const std::string_view k : known) {
        const size_t d = EditDistance(k, word);
        // Starting one above the allowed distance shuts out anything further off; a tie keeps the
        // earlier word.
        if (d < bestDistance) best = k, bestDistance = d;
    }
    return best.empty() ? "" : " (did you mean " + Quoted(best) + "?)";
}

// Empty words and numbers must be sorted out by the caller, as here they would be reported as
// unknown variables.
void WordChecks::Lookup(const std::string& word, const Place& place) {
    if (NamesFunction(word)) {
        Function(word, place);
        return;
    }
    const GameVariable* v = ConsoleVariable(word);
    if (v == nullptr) {
        findings_.Error(place, "unknown variable " + Quoted(word) + ", which counts as 0" + GuessFor(word, false));
    } else if (IsText(*v)) {
        findings_.Error(place, Quoted(word) + " can be written but not read: reading it reports an invalid command");
    } else if (!v->Readable()) {
        findings_.Error(place,
                        Quoted(word) + " can only be written: reading it gives 0 and reports an invalid command");
    }
}

void WordChecks::Operand(const std::string& word, const Place& place, const char* missing) {
    if (word.empty()) {
        findings_.Error(place, missing);
    } else if (IsNumberWord(word)) {
        NumberPart(word, place);
    } else if (LooksLikeZero(word)) {
        findings_.Warning(place, Quoted(word) +
                                     " is read as a name, as only the word 0 is the number zero here: "
                                     "it gives 0 and reports an invalid command");
    } else {
        Lookup(word, place);
    }
}

// Looser than Operand about zero: `0.0` passes without a finding here, where Operand warns that it
// is read as a name.
void WordChecks::Term(const std::string& word, const Place& place, const char* missing) {
    if (word.empty()) findings_.Error(place, missing);
    else if (NumberValue(word) != 0) NumberPart(word, place);
    else if (!LooksLikeZero(word)) Lookup(word, place);
}

void WordChecks::NumberPart(const std::string& word, const Place& place) {
    if (LooksLikeNumber(word)) return;
    findings_.Warning(place, "only the number at the start of " + Quoted(word) + " is read");
}

void WordChecks::Write(const std::string& name, const Place& place) {
    const GameVariable* v = ConsoleVariable(name);
    if (v == nullptr) {
        findings_.Error(place, "unknown variable " + Quoted(name) + GuessFor(name, false));
    } else if (!v->Writable()) {
        findings_.Error(place, Quoted(name) + " can only be read: writing it reports an invalid command");
    }
}

void WordChecks::Function(const std::string& word, const Place& place) {
    std::string argument;
    try {
        // The fault is caught and turned into a finding, so one bad word does not stop the check.
        argument = FunctionArgument(word);
    } catch (const RuntimeFault&) {
        findings_.Error(place, "unbalanced parentheses: " + Quoted(word) +
                                   " has no \")\" after its \"(\", so the "
                                   "line faults here");
        return;
    }
    const size_t open = word.find('(');
    // Building the call again from its argument shows up stray text: `sin(x)` matches, `2sin(x)`
    // and `sin(x)y` do not.
    const bool exact = std::any_of(kFunctionNames.begin(), kFunctionNames.end(), [&](std::string_view name) {
        return word == std::string(name) + "(" + argument + ")";
    });
    // A nested call never matches, since its argument is cut at the first parenthesis, and it gets
    // its own error below.
    if (!exact && !NamesFunction(argument)) {
        findings_.Warning(place,
                          "the text before the function's name or after its \")\" in " + Quoted(word) + " is not read");
    }
    const Place inside = Within(place, open + 1, argument.size());
    if (NumberValue(argument) != 0) return;
    if (argument == "0" || LooksLikeZero(argument)) {
        findings_.Warning(inside, "a zero argument is read as a name: " + Quoted(word) +
                                      " gives 0 all the same, and reports an invalid command");
        return;
    }
    // Must come before Lookup, which would send the cut argument, `cos(x` out of `sin(cos(x))`,
    // back here to be reported as unbalanced.
    if (NamesFunction(argument)) {
        findings_.Error(inside, "functions do not nest: the argument of " + Quoted(word) +
                                    " is read up to its first "
                                    "\")\", which leaves " +
                                    Quoted(argument) + ", so the line faults here");
        return;
    }
    if (argument.empty()) {
        findings_.Error(inside,
                        "the function " + Quoted(word) + " has no argument: it is read as a name, which counts as 0");
        return;
    }
    Lookup(argument, inside);
}

}  // namespace vyrex
