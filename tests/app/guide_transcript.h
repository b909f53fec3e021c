// The worked examples of the players' guide: its ```console blocks read as transcripts, each
// turned into a vyrex-headless script that types them into a fresh game and dumps at each check.
#pragma once
#include <string>
#include <vector>

namespace vyrex {

// One transcript line: "> LINE" is typed with Enter; "(press KEY [N times])", "(wait N seconds)"
// are done; "(the last print reads "TEXT")" and "(NAME is VALUE)" are checks of the game's
// records; any other line is the status line the console then shows.
struct TranscriptStep {
    enum class Kind { Type, Press, Wait, StatusIs, PrintIs, VariableIs } kind;
    std::string text;  // what is typed, the key name, the status or print text, the variable
    std::string value;  // VariableIs: the number, or the text in quotes
    double amount = 0;  // Press: times; Wait: seconds
    int guideLine = 0;  // where it stands in the guide
};

struct Transcript {
    int guideLine = 0;  // the line of the opening fence
    std::vector<TranscriptStep> steps;
};

// Every ```console block of the guide; throws std::runtime_error naming the line of a
// transcript line that is none of the forms above.
std::vector<Transcript> GuideTranscripts(const std::string& guide);

// The headless script that plays the transcript from a fresh start with the console open;
// check number n of it is dumped to "check-n.json".
std::string HeadlessScript(const Transcript& transcript);

}  // namespace vyrex
