// The players' guide tells the truth: every transcript in docs/console.md is typed into a fresh
// game through vyrex-headless, and what it says the game shows is checked against the dumps.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "guide_transcript.h"
#include "json_reader.h"
#include "runner_support.h"
#include "support/test_support.h"

namespace vyrex {

namespace fs = std::filesystem;

namespace {

std::string Guide() {
    std::ifstream in(VYREX_GUIDE, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A console name's field in the dump: the name without its type character; var1$ is var1str.
const JsonValue& Variable(const JsonValue& dump, std::string name) {
    // This must come before the type character is dropped, which would leave var1.
    if (name == "var1$") return dump["game"]["var1str"];
    // True only when the last character is a type character: dx! becomes dx, while inispeed has
    // none and stays. The name must not be empty, which the transcript pattern ensures by asking
    // for at least one letter or digit.
    if (name.find_last_of("!%$") == name.size() - 1) name.pop_back();
    return dump["game"][name];
}

void ExpectCheck(const TranscriptStep& step, const JsonValue& dump) {
    const std::string where = "guide line " + std::to_string(step.guideLine);
    // Only the three kinds of check are passed in, so the default branch is VariableIs.
    switch (step.kind) {
        case TranscriptStep::Kind::StatusIs: EXPECT_EQ(dump["console"]["status"].text, step.text) << where; break;
        case TranscriptStep::Kind::PrintIs: EXPECT_EQ(dump["script"]["printText"].text, step.text) << where; break;
        default: {
            const JsonValue& value = Variable(dump, step.text);
            // The guide's value keeps its quotes, so the dump's text is given quotes to match. An
            // unquoted value is compared as a number, exactly and without tolerance, so -100 and
            // -100.0 agree.
            if (step.value.front() == '"') EXPECT_EQ('"' + value.text + '"', step.value) << where;
            else EXPECT_EQ(value.number(), std::stod(step.value)) << where << ": " << step.text;
        }
    }
}

}  // namespace

TEST(GuideExamples, EveryTranscriptShowsWhatTheGuideSays) {
    const std::vector<Transcript> transcripts = GuideTranscripts(Guide());
    ASSERT_FALSE(transcripts.empty()) << "the guide shows its examples as ```console transcripts";
    for (const Transcript& transcript : transcripts) {
        SCOPED_TRACE("the transcript at guide line " + std::to_string(transcript.guideLine));
        // A folder for each transcript: the check files are numbered from 0 every time, and one
        // left by an earlier transcript could otherwise be taken for this one's.
        ScratchFolder folder;
        // The game's folder as a player has it: the shipped data and example scripts.
        for (const fs::directory_entry& entry : fs::directory_iterator(VYREX_DATA))
            fs::copy_file(entry.path(), folder.path() / entry.path().filename());
        const ScriptRun run = RunProgram("-", HeadlessScript(transcript));
        // Stops here on a failed run, since its dumps may not have been written.
        ASSERT_EQ(run.status, 0) << run.err;
        // Counts as HeadlessScript does, which gives a number to each check and none to what is
        // typed, pressed or waited for. With the steps type, status, wait, print, the status is
        // check 0 and the print is check 1. A new kind of step must be treated alike in both
        // places.
        int check = 0;
        for (const TranscriptStep& step : transcript.steps) {
            if (step.kind != TranscriptStep::Kind::StatusIs && step.kind != TranscriptStep::Kind::PrintIs &&
                step.kind != TranscriptStep::Kind::VariableIs)
                continue;
            ExpectCheck(step, ParseJson(folder.Read("check-" + std::to_string(check++) + ".json")));
        }
    }
}

TEST(GuideExamples, ATranscriptLineOfNoKnownFormIsRefusedWithItsLine) {
    // A misspelt action begins with a parenthesis, so it is refused and not taken for a status
    // line.
    EXPECT_THROW(GuideTranscripts("text\n```console\n> dx!\n(prss PgDn)\n```\n"), std::runtime_error);
    // A block that is never closed is refused as well.
    EXPECT_THROW(GuideTranscripts("```console\n> dx!\n"), std::runtime_error);
    const std::vector<Transcript> read = GuideTranscripts(
        "a\n```console\n> dx! 5\n(wait 2 seconds)\n"
        "(press PgDn 3 times)\ndx! = \"5\"\n(dz! is -100)\n```\n");
    ASSERT_EQ(read.size(), 1u);
    // The fence is the second line of the text, after "a".
    EXPECT_EQ(read[0].guideLine, 2);
    ASSERT_EQ(read[0].steps.size(), 5u);
    // This line has no parenthesis or "> " in front, so it is read as status text although it
    // looks like an assignment.
    EXPECT_EQ(read[0].steps[3].kind, TranscriptStep::Kind::StatusIs);
    EXPECT_EQ(read[0].steps[4].value, "-100");
    // "dx! 5" is five characters, hence 5 + 3 = 8 frames; two seconds are 120 frames; three
    // presses are three pairs of lines; the two checks are dumps 0 and 1.
    EXPECT_EQ(HeadlessScript(read[0]),
              "frames 1\ndown 29\nframes 1\nup 29\nframes 10\n"
              "type dx! 5\nkey enter\nframes 8\nframes 120\n"
              "key pgdn\nframes 2\nkey pgdn\nframes 2\nkey pgdn\nframes 2\n"
              "dump check-0.json\ndump check-1.json\n");
}

}  // namespace vyrex
