// The worked examples of the players' guide: its ```console blocks read as transcripts, each
// turned into a vyrex-headless script that types them into a fresh game and dumps at each check.
#include "guide_transcript.h"

#include <cmath>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace vyrex {

namespace {

// The script made below never sets a tick, so this must stay equal to the program's default for a
// wait to last as long as the guide says.
constexpr int kFramesPerSecond = 60;  // the headless clock's default tick

// The marked forms are tried first and a status line is what remains. The patterns must match the
// whole line, so trailing text after a closing parenthesis is refused.
TranscriptStep ReadStep(const std::string& line, int number) {
    static const std::regex press(R"(\(press (Enter|PgDn|PgUp|BkSp)(?: (\d+) times)?\))");
    static const std::regex wait(R"(\(wait (\d+(?:\.\d+)?) seconds?\))");
    static const std::regex print(R"re(\(the last print reads "(.*)"\))re");
    // The second group is a number or a text with its quotes kept, and the quotes later tell the
    // two apart.
    static const std::regex variable(R"re(\(([a-z0-9]+[!%$]?) is (-?[0-9.]+|".*")\))re");
    std::smatch m;
    // "> " with nothing after it gives an empty text, which stands for Enter alone.
    if (line.rfind("> ", 0) == 0) return {TranscriptStep::Kind::Type, line.substr(2), "", 0, number};
    // Without "N times" the second group is unmatched and the key is pressed once.
    if (std::regex_match(line, m, press))
        return {TranscriptStep::Kind::Press, m[1], "", m[2].matched ? std::stod(m[2]) : 1, number};
    if (std::regex_match(line, m, wait)) return {TranscriptStep::Kind::Wait, "", "", std::stod(m[1]), number};
    if (std::regex_match(line, m, print)) return {TranscriptStep::Kind::PrintIs, m[1], "", 0, number};
    if (std::regex_match(line, m, variable)) return {TranscriptStep::Kind::VariableIs, m[1], m[2], 0, number};
    // Catches misspelt actions, a ">" without its blank, and blank lines within a block, all of
    // which would otherwise pass as status text.
    if (line.empty() || line[0] == '(' || line[0] == '>')
        throw std::runtime_error("line " + std::to_string(number) + ": not a transcript line: " + line);
    return {TranscriptStep::Kind::StatusIs, line, "", 0, number};
}

std::string HeadlessKey(const std::string& key) {
    static const std::map<std::string, std::string> names = {{"Enter", "enter"},
                                                             {"PgDn", "pgdn"},
                                                             {"PgUp", "pgup"},
                                                             {"BkSp", "bksp"}};
    // Throws for a key not in the table. The press pattern lets through just these four, so a key
    // added there needs an entry here.
    return names.at(key);
}

}  // namespace

std::vector<Transcript> GuideTranscripts(const std::string& guide) {
    std::vector<Transcript> transcripts;
    std::istringstream lines(guide);
    bool inside = false;
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // The fence must be this exact text; blocks of other kinds are passed over. Lines are
        // counted from 1, and the number kept is the fence's own.
        if (!inside && line == "```console") {
            inside = true;
            transcripts.push_back({number, {}});
        } else if (inside && line == "```") {
            inside = false;
        } else if (inside) {
            transcripts.back().steps.push_back(ReadStep(line, number));
        }
    }
    // Only the last transcript can be open, since a block must close before another one starts.
    if (inside)
        throw std::runtime_error("the transcript at line " + std::to_string(transcripts.back().guideLine) +
                                 " has no closing fence");
    return transcripts;
}

std::string HeadlessScript(const Transcript& transcript) {
    // The game started, then the console opened with the key left of 1 and given time to drop.
    std::string script = "frames 1\ndown 29\nframes 1\nup 29\nframes 10\n";
    // Numbers the dumps in step order from 0; the test that reads them back counts the same way.
    int checks = 0;
    for (const TranscriptStep& step : transcript.steps) {
        switch (step.kind) {
            case TranscriptStep::Kind::Type:
                // One key reaches the console per frame.
                if (!step.text.empty()) script += "type " + step.text + "\n";
                // A frame for each character, one for Enter and two over: "dx! 5" gets 8. With
                // nothing typed only Enter is sent, because the script reader refuses "type"
                // without an argument.
                script += "key enter\nframes " + std::to_string(step.text.size() + 3) + "\n";
                break;
            case TranscriptStep::Kind::Press:
                // Each press has its own two frames, so repeated presses are spread over time and
                // not sent together.
                for (int i = 0; i < step.amount; ++i) script += "key " + HeadlessKey(step.text) + "\nframes 2\n";
                break;
            case TranscriptStep::Kind::Wait:
                // The frames command takes whole numbers only, so the product is rounded: 0.5
                // seconds gives 30 frames.
                script += "frames " + std::to_string(std::lround(step.amount * kFramesPerSecond)) + "\n";
                break;
            // The three kinds of check all become a dump. They add no frames, so checks in a row
            // see the same moment.
            default: script += "dump check-" + std::to_string(checks++) + ".json\n";
        }
    }
    return script;
}

}  // namespace vyrex
