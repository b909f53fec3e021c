// The manual pages: in step with the programs' options, the runner's script commands, key names
// and exit statuses, and readable with man without a warning.
#include <gtest/gtest.h>

#include <set>

#include "app/check/check_options.h"
#include "app/runner/input_script.h"
#include "app/runner/runner.h"
#include "manual_page.h"
#include "packaging_support.h"
#include "support/test_support.h"

namespace vyrex {

namespace {

// Compares what the manual pages list with what the programs accept, as sets or maps, so that a
// missing entry fails as surely as a surplus one while order and repeats do not count. One side
// comes from a page's .TP tags by way of ReadManualPage, the other from a program's --help or from
// the constants the code is built with. RunCommand leaves its output in files in the current
// folder, so a ScratchFolder is made before a program is run.
std::string PagePath(const std::string& page) { return std::string(VYREX_PACKAGING_OUT) + "/" + page; }

std::vector<TaggedParagraph> Section(const std::string& page, const std::string& name) {
    const auto sections = ReadManualPage(ReadText(PagePath(page)));
    const auto found = sections.find(name);
    // A missing section gives an empty list, which then fails the caller's comparison with a plain
    // difference. The list is copied out because the map ends with this function.
    return found == sections.end() ? std::vector<TaggedParagraph>{} : found->second;
}

std::set<std::string> Tags(const std::string& page, const std::string& section) {
    std::set<std::string> tags;
    for (const TaggedParagraph& p : Section(page, section)) tags.insert(p.tag);
    return tags;
}

std::set<std::string> AsSet(const std::vector<std::string>& words) { return {words.begin(), words.end()}; }

// The options a program shows in its --help.
std::set<std::string> ShownOptions(const std::string& program) {
    ScratchFolder folder;
    const ProgramRun help = RunCommand("'" + program + "' --help");
    // This has to be an EXPECT: gtest's ASSERT macros return without a value, which a function
    // returning a set cannot do.
    EXPECT_EQ(help.status, 0) << program;
    return AsSet(LongOptions(help.out));
}

}  // namespace

TEST(ManualPages, ListEveryOptionTheProgramsShowAndNoOther) {
    const std::pair<std::string, std::string> programs[] = {{VYREX_PROGRAM, "vyrex.6"},
                                                            {VYREX_HEADLESS, "vyrex-headless.6"},
                                                            {VYREX_CHECK, "vyrex-check.6"}};
    for (const auto& [program, page] : programs) {
        SCOPED_TRACE(page);
        const std::set<std::string> shown = ShownOptions(program);
        // Without this, a help text with no options would agree with a page that has an empty or
        // missing OPTIONS section.
        EXPECT_FALSE(shown.empty());
        EXPECT_EQ(Tags(page, "OPTIONS"), shown);
    }
}

TEST(ManualPages, TheRunnersPageListsEveryScriptCommandAndKeyNameItTakes) {
    std::set<std::string> commands;
    for (const ScriptCommandWord& c : kScriptCommandWords) commands.insert(std::string(c.word));
    EXPECT_EQ(Tags("vyrex-headless.6", "SCRIPT COMMANDS"), commands);

    std::map<std::string, std::string> keys, listed;
    // Codes become decimal text because the page's side is the body line under each tag, so a key
    // with code 75 must be followed by a line reading exactly "75".
    for (const ScriptKeyName& k : kScriptKeyNames) keys[std::string(k.name)] = std::to_string(k.code);
    for (const TaggedParagraph& p : Section("vyrex-headless.6", "KEY NAMES")) listed[p.tag] = p.body;
    // Comparing maps checks each name together with its code; a right name over a wrong number
    // fails too.
    EXPECT_EQ(listed, keys);
}

TEST(ManualPages, GiveTheExitStatusesThePrograms) {
    const std::set<std::string> runner = {std::to_string(kExitDone), std::to_string(kExitFailed),
                                          std::to_string(kExitMalformedScript)};
    EXPECT_EQ(Tags("vyrex-headless.6", "EXIT STATUS"), runner);
    // The game's statuses are literals here, so a change to them has to be made in this line as
    // well as in the page.
    EXPECT_EQ(Tags("vyrex.6", "EXIT STATUS"), (std::set<std::string>{"0", "1", "2"}));
    const std::set<std::string> checker = {std::to_string(kCheckClean), std::to_string(kCheckFoundErrors),
                                           std::to_string(kCheckUsageError)};
    EXPECT_EQ(Tags("vyrex-check.6", "EXIT STATUS"), checker);
    ScratchFolder folder;
    // The pages' numbers are also tried on real runs: an unknown option must end each of these two
    // programs with its documented status.
    EXPECT_EQ(RunCommand(std::string("'") + VYREX_PROGRAM + "' --no-such-option").status, 2);
    EXPECT_EQ(RunCommand(std::string("'") + VYREX_CHECK + "' --no-such-option").status, kCheckUsageError);
}

TEST(ManualPages, ReadWithManWithoutAWarningAndCarryTheVersion) {
    if (!ProgramInstalled("man")) GTEST_SKIP() << "man (man-db) is not installed";
    for (const std::string page : {"vyrex.6", "vyrex-headless.6", "vyrex-check.6"}) {
        SCOPED_TRACE(page);
        ScratchFolder folder;
        // The same check lintian makes of a package's manual pages.
        const ProgramRun run = RunCommand("LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z '" +
                                          PagePath(page) + "' > /dev/null");
        EXPECT_EQ(run.status, 0);
        // The formatted page goes to /dev/null inside the command, so only the error stream is
        // kept; a warning there fails the test even when man exits with 0.
        EXPECT_EQ(run.err, "");
        // The closing quote is part of the text sought, so a longer version that merely begins
        // with this one does not match.
        EXPECT_NE(ReadText(PagePath(page)).find("\"Vyrex Flight 3d " VYREX_VERSION "\""), std::string::npos);
    }
    ScratchFolder folder;
    EXPECT_EQ(RunCommand(std::string("'") + VYREX_PROGRAM + "' --version").out, "vyrex " VYREX_VERSION "\n");
    EXPECT_EQ(RunCommand(std::string("'") + VYREX_CHECK + "' --version").out, "vyrex-check " VYREX_VERSION "\n");
}

}  // namespace vyrex
