// The words of a console script line read as the interpreter reads them: names, numbers, functions.
#pragma once
#include <string>
#include <string_view>

#include "app/check/findings.h"
#include "console/registry.h"

namespace vyrex {

// Whether the variable holds text rather than a number.
bool IsText(const GameVariable& v);
// A word the interpreter takes for a label: one ending in a colon, with something before it.
bool IsLabelWord(const std::string& word);
// The variable the console knows by this name, however it may reach it; nothing for another word.
const GameVariable* ConsoleVariable(std::string_view name);
// A word written as a number whose value is 0: "0", "0.0", "-0", "00", ".0e5".
bool LooksLikeZero(std::string_view word);
// A word the interpreter takes for a number: one whose value is not 0, or the word 0 itself.
bool IsNumberWord(const std::string& word);
// A word written as a number, of any value.
bool LooksLikeNumber(std::string_view word);

// What an unknown word might have been meant as, in brackets after the message; "" for no guess.
// asCommand: the word stands first, where a command is looked for as well as a variable.
std::string GuessFor(const std::string& word, bool asCommand);

// The checks of one word in the place the interpreter reads it.
class WordChecks {
public:
    explicit WordChecks(Findings& findings) : findings_(findings) {}

    // A name read as GetVariable reads it: a variable the console may read, or a function word.
    void Lookup(const std::string& word, const Place& place);
    // The operand of a comparison or of line: a number (0 only as the word 0) or a name.
    void Operand(const std::string& word, const Place& place, const char* missing);
    // A term of an assignment: a number, or a name (every zero is looked up, harmlessly).
    void Term(const std::string& word, const Place& place, const char* missing);
    // The name a value is stored into, as SetVariable finds it.
    void Write(const std::string& name, const Place& place);
    // A word holding sin(, cos( or tan(: its parentheses and its argument.
    void Function(const std::string& word, const Place& place);
    // A word taken for its number: anything after the number is not read ("5abc" is 5).
    void NumberPart(const std::string& word, const Place& place);

private:
    Findings& findings_;
};

}  // namespace vyrex
