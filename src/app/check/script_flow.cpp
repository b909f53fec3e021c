// The course of a console script's run: its markers, its labels, and what each run reaches.
#include "app/check/script_flow.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/check/script_words.h"
#include "console/expressions.h"
#include "console/flow_commands.h"
#include "fault/message_text.h"
#include "records/game.h"

namespace vyrex {

namespace {

// Sorts the lines of a loaded script by what they do to the course of a run, and reports markers,
// labels, gosubs, returns and loops that send it astray. StepOf turns a line's words into a Step,
// and FlowCheck makes its passes over those steps. Their order matters: labels are collected
// before gosubs are resolved, the gosubs' targets feed the walk, and the lines the walk visited
// decide what is said of a return. The passes count in console lines and turn to file lines for
// places and messages.
enum class Flow { Plain, Do, End, Gosub, Return, Loop };

// What a line does to the course of the run; an if's command counts, as one that may not run.
struct Step {
    Flow flow = Flow::Plain;
    bool conditional = false;
    std::string label;
    Place labelPlace;
    bool loopMayEnd = true;
};

Step Of(Flow flow) {
    Step step;
    step.flow = flow;
    return step;
}

// An if is sorted by the command behind its condition: in `if a r b then return` the return moves
// from slot 5 to slot 0 and is read as if it stood alone. A nested if goes the same way; each
// round drops at least five slots, so the recursion runs out of words.
Step StepOf(const SlotWords& w) {
    const CommandRow* row = MatchingCommand(w.slots);
    if (row == nullptr) return {};
    const std::string_view command = row->word;
    if (command == "if") {
        Step inner = StepOf(IfCommandWords(w));
        inner.conditional = true;
        return inner;
    }
    if (command == "do") return Of(Flow::Do);
    if (command == "end") return Of(Flow::End);
    if (command == "return") return Of(Flow::Return);
    if (command == "gosub") {
        Step step = Of(Flow::Gosub);
        step.label = w[1];
        step.labelPlace = w.PlaceOf(1);
        return step;
    }
    if (command == "loop") {
        // Its condition in slots 2 on; one that can never hold (none, or no known relation)
        // sends it back every time.
        const SlotWords c = w.Shifted(2, 1);
        Step step = Of(Flow::Loop);
        // The shift lines the condition up with an if's: the relation in slot 2, a join in slot 4,
        // the second relation in slot 6. Either known relation is enough to let the loop end.
        step.loopMayEnd = IsRelationWord(c[2]) || (IsJoinWord(c[4]) && IsRelationWord(c[6]));
        return step;
    }
    return {};
}

// A line that the split says does not run counts as Plain, whatever it holds.
Step StepOf(const LoadedLine& line) { return line.split.runs ? StepOf(line.words) : Step{}; }

struct Label {
    std::string name;
    int consoleLine = 0;
    Place place;
};

// Good for one script and one Run, as its maps and sets fill up pass by pass and are not cleared.
// It keeps references, so the script and the findings must outlive it.
class FlowCheck {
public:
    FlowCheck(const LoadedScript& script, Findings& findings) : s_(script), findings_(findings) {}

    void Run() {
        CheckMarkers();
        CollectLabels();
        CheckGosubs();
        // The passes after this read both markers without testing them, so they must stay behind
        // it.
        if (!HasRun()) return;
        CheckLabelsAfterEnd();
        Walk();
        CheckReturns();
        CheckLoops();
    }

private:
    bool HasRun() const { return s_.startLine && s_.endLine && *s_.startLine < *s_.endLine; }
    int64_t FileLine(int consoleLine) const { return s_.FileLineOf(consoleLine); }
    std::string LineName(int consoleLine) const { return "line " + std::to_string(FileLine(consoleLine)); }

    // The line must be one of the file's and must hold the word, as neither is tested here.
    // Columns count from 1: a word at byte 4 stands at column 5.
    Place WordIn(int consoleLine, const std::string& word) const {
        const LoadedLine* line = s_.AtConsoleLine(consoleLine);
        const size_t at = line->text.find(word);
        return {line->fileLine, static_cast<int64_t>(at) + 1, word.size()};
    }
    bool FirstWordIs(int consoleLine, const std::string& word) const {
        const LoadedLine* line = s_.AtConsoleLine(consoleLine);
        return line != nullptr && line->split.count > 0 && line->words[0] == word;
    }
    // The first line of the file from `from` to before `to` whose first word is word.
    std::optional<int> FirstCommand(const std::string& word, int from, int to) const {
        for (int line = from; line < to; ++line)
            if (FirstWordIs(line, word)) return line;
        return std::nullopt;
    }
    int FirstLine() const { return s_.lines.front().bufferLine; }
    int EndOfFile() const { return FirstLine() + static_cast<int>(s_.lines.size()); }

    void CheckMarkers() {
        const auto& start = s_.startLine;
        const auto& end = s_.endLine;
        if (start && !end) {
            findings_.Error(WordIn(*start, "start"),
                            "the script has no end: no line holds \"end\", so load sets no "
                            "end marker and run stops after this line");
        } else if (end && !start) {
            findings_.Error(WordIn(*end, "end"),
                            "the script has no start: no line holds \"start\", so load sets no "
                            "start marker and run begins at an earlier script's start, or at "
                            "the console's top");
        }
        if (!start || !end) return;
        if (*start >= *end) {
            findings_.Error(WordIn(*start, "start"),
                            "the script starts after its end on " + LineName(*end) + ": run stops after this line");
            return;
        }
        // load looks for the word anywhere in a line, so a line that merely prints it can become
        // the marker.
        if (!FirstWordIs(*start, "start")) {
            Finding& f = findings_.Warning(WordIn(*start, "start"),
                                           "load makes this line the script's start, as "
                                           "it holds \"start\": run begins here");
            if (const auto written = FirstCommand("start", FirstLine(), *start))
                AddNote(f, WordIn(*written, "start"), "the start written here is passed over");
        }
        // An end written between the markers stops the run before the marker is met, so where the
        // marker stands then makes no difference.
        if (!FirstWordIs(*end, "end") && !FirstCommand("end", *start, *end)) {
            findings_.Warning(WordIn(*end, "end"),
                              "load makes this line the script's end, as it holds \"end\": "
                              "run stops before it");
        }
    }

    void CollectLabels() {
        for (const LoadedLine& line : s_.lines) {
            if (line.split.count == 0 || !IsLabelWord(line.words[0])) continue;
            const std::string name = line.words[0].substr(0, line.words[0].size() - 1);
            const Label label{name, line.bufferLine, line.words.PlaceOf(0)};
            // try_emplace leaves an entry that is already there alone, so the first definition
            // stays, with its place for the note.
            const auto [first, isNew] = labels_.try_emplace(name, label);
            if (isNew) continue;
            Finding& f = findings_.Error(label.place, "the label " + Quoted(line.words[0]) +
                                                          " is defined twice: gosub finds only the first, on " +
                                                          LineName(first->second.consoleLine));
            AddNote(f, first->second.place, "the first " + Quoted(line.words[0]) + " is here");
        }
    }

    void CheckGosubs() {
        const ConsoleState& console = s_.scratch->game.console;
        for (const LoadedLine& line : s_.lines) {
            const Step step = StepOf(line);
            if (step.flow != Flow::Gosub) continue;
            // The game's own search runs on the scratch console, so the target is the line a run
            // would jump to, even a wrong one.
            const int16_t target = FindLabel(console, step.label);
            targets_[line.bufferLine] = target;
            if (target == kMissingLabelTarget) {
                findings_.Error(step.labelPlace, "no label " + Quoted(step.label + ":") +
                                                     " for this gosub: a gosub to a missing label ends the run" +
                                                     Guess(step.label));
                continue;
            }
            if (!FirstWordIs(target, step.label + ":")) {
                Finding& f =
                    findings_.Error(step.labelPlace, "gosub " + Quoted(step.label, "") + " jumps to " +
                                                         LineName(target) + ", the first line holding " +
                                                         Quoted(step.label + ":") + ", which is not its label");
                AddNote(f, WordIn(target, step.label + ":"),
                        "labels are found anywhere in a line: this is found first");
                continue;
            }
            // A label counts as reached once a gosub resolves to it, whether or not the run gets
            // to that gosub. CheckLabelsAfterEnd then skips it, so the error below is not followed
            // by a warning.
            reached_.insert(target);
            if (HasRun() && target >= *s_.endLine) {
                Finding& f = findings_.Error(step.labelPlace, "gosub " + Quoted(step.label, "") +
                                                                  " ends the run: its label lies "
                                                                  "after the script's end on " +
                                                                  LineName(*s_.endLine));
                AddNote(f, labels_[step.label].place, "the label is here, where no run goes");
            }
        }
    }

    // Called when the search found nothing, to catch a slip of case such as `gosub Top` for
    // `top:`. The casts keep negative chars out of tolower, which is not defined for them.
    std::string Guess(const std::string& name) const {
        for (const auto& [defined, label] : labels_) {
            if (defined.size() == name.size() &&
                std::equal(defined.begin(), defined.end(), name.begin(), [](char a, char b) {
                    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                }))
                return " (did you mean " + Quoted(defined) + "? upper and lower case differ)";
        }
        return "";
    }

    void CheckLabelsAfterEnd() {
        for (const auto& [name, label] : labels_) {
            if (label.consoleLine < *s_.endLine || reached_.count(label.consoleLine)) continue;
            findings_.Warning(label.place, "the label " + Quoted(name + ":") +
                                               " is never reached: it lies after the "
                                               "script's end on " +
                                               LineName(*s_.endLine));
        }
    }

    // Every line a run from start may reach, with no gosub open (in the main course) or inside one.
    void Walk() {
        // A state is a line and whether a gosub is open. How deep the calls go is not kept, so a
        // line has at most two states and the walk stays finite.
        std::vector<std::pair<int, bool>> pending{{*s_.startLine, false}};
        while (!pending.empty()) {
            const auto [line, inCall] = pending.back();
            pending.pop_back();
            // A state is expanded once, which ends the walk on scripts that loop. Lines from end
            // on are turned away before the insert, so visited_ never holds them.
            if (line >= *s_.endLine || !visited_.insert({line, inCall}).second) continue;
            const LoadedLine* text = s_.AtConsoleLine(line);
            const Step step = text != nullptr ? StepOf(*text) : Step{};
            auto next = [&](int to, bool call) { pending.emplace_back(to, call); };
            // The condition may fail, so the line below is reached too; a state pushed twice is
            // dropped when popped.
            if (step.conditional) next(line + 1, inCall);
            switch (step.flow) {
                case Flow::End: break;
                case Flow::Gosub: {
                    const int16_t target = targets_[line];
                    if (target == kMissingLabelTarget || target >= *s_.endLine) break;
                    next(target, true);
                    next(line + 1, inCall);
                    break;
                }
                case Flow::Return:
                    // With no call open the call stack's first entry is used: in a fresh game it
                    // holds no jump, and the run goes on below.
                    if (!inCall) next(line + 1, false);
                    // Inside a call the return queues nothing: the gosub has already queued the
                    // line to come back to.
                    break;
                case Flow::Loop: {
                    // The nearest do above takes the jump, passing over an if's do. The search may
                    // climb above start, to the file's top.
                    for (int up = line - 1; up >= FirstLine(); --up) {
                        const LoadedLine* above = s_.AtConsoleLine(up);
                        if (above != nullptr && StepOf(*above).flow == Flow::Do && !StepOf(*above).conditional) {
                            next(up, inCall);
                            break;
                        }
                    }
                    if (step.loopMayEnd) next(line + 1, inCall);
                    break;
                }
                default: next(line + 1, inCall);
            }
        }
    }

    void CheckReturns() {
        for (const LoadedLine& line : s_.lines) {
            if (StepOf(line).flow != Flow::Return || line.bufferLine >= *s_.endLine) continue;
            const Place place = line.words.PlaceOf(StepOf(line).conditional ? ReturnSlot(line) : 0);
            // Asked first, so a return met both with and without an open gosub is still an error.
            if (visited_.count({line.bufferLine, false})) {
                findings_.Error(place,
                                "return is reached with no gosub open: the lines above run on into this "
                                "subroutine (a subroutine belongs before start, where only gosub reaches it)");
            } else if (!visited_.count({line.bufferLine, true})) {
                findings_.Warning(place, "no gosub reaches this return");
            }
        }
    }

    // The slot of the return an if runs.
    static int ReturnSlot(const LoadedLine& line) {
        // Searched from the last slot back, as the condition stands before the command and may
        // hold the same word.
        for (int slot = kWordSlots - 1; slot > 0; --slot)
            if (line.words[slot] == "return") return slot;
        return 0;
    }

    void CheckLoops() {
        for (const LoadedLine& line : s_.lines) {
            const Step step = StepOf(line);
            if (step.flow != Flow::Loop || step.conditional) continue;
            // One do anywhere above in the file is enough, but it must be a line's first word, not
            // behind an if.
            if (FirstCommand("do", FirstLine(), line.bufferLine)) continue;
            findings_.Warning(line.words.PlaceOf(0),
                              "no do comes before this loop: it jumps back to the do of an "
                              "earlier run, or nowhere");
        }
    }

    const LoadedScript& s_;
    Findings& findings_;
    std::map<std::string, Label> labels_;
    // From a gosub's console line to the line it jumps to, or kMissingLabelTarget.
    std::map<int, int16_t> targets_;
    std::set<int> reached_;
    std::set<std::pair<int, bool>> visited_;
};

}  // namespace

void CheckScriptFlow(const LoadedScript& script, Findings& findings) {
    // FirstLine reads the front line, so an empty script must stop here.
    if (script.lines.empty()) return;
    FlowCheck(script, findings).Run();
}

}  // namespace vyrex
