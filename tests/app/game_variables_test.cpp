// One record per console variable: the registry, the dump's "game" object and the guide's table agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <variant>
#include <vector>

#include "app/runner/state_dump.h"
#include "console/registry.h"
#include "runner_support.h"
#include "support/test_support.h"

namespace vyrex {

namespace {

// The names of the "game" object's members, in the order the dump writes them.
std::vector<std::string> DumpedGameNames(const std::string& dump) {
    // Names come back in written order with repeats kept, so a caller can compare order as well as
    // content. A dump without the opening text gives an empty list.
    std::vector<std::string> names;
    const std::string opening = "\"game\":{";
    size_t at = dump.find(opening);
    if (at == std::string::npos) return names;
    at += opening.size();
    // Depth 1 is directly inside the "game" object. Its own closing brace brings the depth to 0
    // and ends the loop, so nothing after the object is read.
    int depth = 1;
    bool expectName = true;
    for (; at < dump.size() && depth > 0; ++at) {
        const char c = dump[at];
        if (c == '"') {
            // From here the whole string is stepped over. A backslash counts with the character
            // after it, so an escaped quote does not end the string; the string must be closed for
            // the search to stop.
            size_t end = at + 1;
            while (dump[end] != '"') end += dump[end] == '\\' ? 2 : 1;
            // In "a":"x","b":[1,2] the name a is taken, x is passed over because no name is
            // expected after it, and the comma brings b. The comma inside the list stands at depth
            // 2 and changes nothing.
            if (depth == 1 && expectName) names.push_back(dump.substr(at + 1, end - at - 1));
            expectName = false;
            // Left on the closing quote, which the loop's own step then passes; otherwise that
            // quote would be read as the start of another string.
            at = end;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == ',' && depth == 1) {
            expectName = true;
        }
    }
    return names;
}

// The words returned are those of the guide's type column, so the tests compare them directly. A
// field that is neither float nor int16_t counts as text.
std::string TypeOf(const VariableField& field) {
    if (std::holds_alternative<float GameState::*>(field)) return "single";
    if (std::holds_alternative<int16_t GameState::*>(field)) return "whole";
    return "text";
}

// A console name as the guide's table of variables describes it.
struct GuideRow {
    std::string type;
    // Both flags are compared with what the registry's Readable() and Writable() answer.
    bool readable = false;
    bool writable = false;
};

// The rows of the table headed "| name | type | read | write |", one entry per name in a row.
std::map<std::string, GuideRow> GuideVariables(std::vector<std::string>& repeated) {
    std::ifstream in(VYREX_GUIDE, std::ios::binary);
    std::string line;
    // If the heading is never found the stream ends here, the later reads fail too, and the map
    // comes back empty, which the caller asserts against.
    while (std::getline(in, line) && !line.starts_with("| name | type | read | write |")) {}
    std::getline(in, line);  // the rule under the heading
    std::map<std::string, GuideRow> rows;
    // Five cells are needed: names, type, read, write and one of free text. Only the read cell may
    // hold several words.
    const std::regex cells(R"(^\| ([^|]*) \| (\w+) \| ([\w ]+) \| (\w+) \| [^|]* \|$)");
    const std::regex quoted("`([^`]+)`");
    // The first line that does not start with a bar ends the table.
    while (std::getline(in, line) && line.starts_with("|")) {
        std::smatch cell;
        if (!std::regex_match(line, cell, cells)) {
            // A bad row fails the test but the reading goes on, so the rows after it are still
            // checked.
            ADD_FAILURE() << "a row of the guide's table of variables that is not name | type | read | write: " << line;
            continue;
        }
        // A read cell other than "no" counts as readable, even with a qualifying phrase; a write
        // cell counts only when it is exactly "yes".
        const GuideRow row{cell[2], cell[3] != "no", cell[4] == "yes"};
        // The iterator below points into this string, so it needs a named copy that outlives the
        // loop. A cell with two names in backquotes gives two entries sharing one row.
        const std::string names = cell[1];
        for (std::sregex_iterator it(names.begin(), names.end(), quoted), end; it != end; ++it) {
            // A name already present keeps its first row, and is noted as repeated.
            if (!rows.emplace((*it)[1], row).second) repeated.push_back((*it)[1]);
        }
    }
    return rows;
}

// The list is taken by value, so the caller's stays whole, and the names left keep their order.
std::vector<std::string> Without(std::vector<std::string> names, const std::vector<std::string>& others) {
    std::erase_if(names, [&](const std::string& name) { return std::ranges::find(others, name) != others.end(); });
    return names;
}

// Gaps are allowed but order is not free: {a, c} is found in {a, b, c}, {c, a} is not. Stepping
// past each match means a name repeated in part must be repeated in whole.
bool IsSubsequence(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
    auto at = whole.begin();
    for (const std::string& name : part) {
        at = std::find(at, whole.end(), name);
        if (at == whole.end()) return false;
        ++at;
    }
    return true;
}

TEST(GameVariables, TheDumpsGameObjectIsTheRegistryInItsOrder) {
    TestGame t;
    std::vector<std::string> registered;
    for (const GameVariable& variable : GameVariables()) registered.emplace_back(variable.dumpedAs);
    const std::vector<std::string> dumped = DumpedGameNames(StateDump(t.g()));
    // Equality covers order and repeats too. When only the order differs, both lists in the
    // message are empty.
    EXPECT_EQ(dumped, registered) << "dumped only: " << testing::PrintToString(Without(dumped, registered))
                                  << "; registered only: " << testing::PrintToString(Without(registered, dumped));
    // New fields may stand between the old ones without failing this.
    EXPECT_TRUE(IsSubsequence(kDumpedGameFields, dumped)) << "a field the dump always had is gone or has moved";
}

TEST(GameVariables, TheGuidesTableNamesEveryConsoleVariableAsTheRegistryReachesIt) {
    std::vector<std::string> repeated;
    const std::map<std::string, GuideRow> guide = GuideVariables(repeated);
    ASSERT_FALSE(guide.empty()) << "no table of variables in " << VYREX_GUIDE;
    EXPECT_TRUE(repeated.empty()) << "named twice in the guide: " << testing::PrintToString(repeated);
    // Starts as every name in the guide; each registry variable strikes out its own, and what is
    // left is unknown to the registry.
    std::vector<std::string> unregistered;
    for (const auto& [name, row] : guide) unregistered.push_back(name);
    for (const GameVariable& variable : GameVariables()) {
        // A dump-only variable has an empty console name, so there is nothing to look up in the
        // guide.
        if (variable.access == ConsoleAccess::DumpOnly) continue;
        const std::string name(variable.consoleName);
        std::erase(unregistered, name);
        const auto row = guide.find(name);
        if (row == guide.end()) {
            ADD_FAILURE() << name << " is in the registry but not in the guide's table of variables";
            continue;
        }
        EXPECT_EQ(row->second.type, TypeOf(variable.field)) << name;
        EXPECT_EQ(row->second.readable, variable.Readable()) << name;
        EXPECT_EQ(row->second.writable, variable.Writable()) << name;
    }
    EXPECT_TRUE(unregistered.empty()) << "in the guide's table but not in the registry: "
                                      << testing::PrintToString(unregistered);
}

// The type character says the field's type ("inispeed", without one, is whole), and the name
// without it is the field's: the dump and the guide's transcripts find a variable by that rule.
TEST(GameVariables, AConsoleNameIsItsFieldsNameAndTypeCharacter) {
    const std::map<char, std::string> typed = {{'!', "single"}, {'%', "whole"}, {'$', "text"}};
    for (const GameVariable& variable : GameVariables()) {
        const std::string name(variable.consoleName);
        if (variable.access == ConsoleAccess::DumpOnly) {
            EXPECT_EQ(name, "") << variable.dumpedAs;
            continue;
        }
        // Reading the last character needs a name that is not empty; the dump-only variables,
        // whose names are empty, have been passed over above.
        const auto character = typed.find(name.back());
        const bool hasCharacter = character != typed.end();
        EXPECT_EQ(TypeOf(variable.field), hasCharacter ? character->second : "whole") << name;
        const std::string stem = hasCharacter ? name.substr(0, name.size() - 1) : name;
        // So dx! is dumped as dx, inispeed as itself, and var1$ as var1str, which keeps a text
        // apart from a number of the same stem.
        EXPECT_EQ(variable.dumpedAs, name.back() == '$' ? stem + "str" : stem) << name;
    }
}

}  // namespace

}  // namespace vyrex
