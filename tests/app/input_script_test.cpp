// The input script reader: what each kind of line means, and the lines it refuses.
#include <gtest/gtest.h>

#include <sstream>
#include <tuple>
#include <vector>

#include "app/runner/input_script.h"

namespace vyrex {

TEST(InputScript, ReadsEachLineWithoutItsLineEndAndOneCarriageReturn) {
    // The first line loses its "\r\n". The second holds two carriage returns and loses one, so
    // "\r" is left. The last has no line end but still loses its carriage return.
    std::istringstream script("frames 1\r\n\r\r\nlast\r");
    std::vector<std::string> lines;
    for (std::string line; ReadScriptLine(script, line);) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"frames 1", "\r", "last"}));
}

TEST(InputScript, SkipsBlankLinesAndComments) {
    // A comment may be indented. These lines give an empty result and no error, so a caller must
    // test the result before using it.
    for (const char* line : {"", "   ", "\t", "# frames 1", "  # indented comment"})
        EXPECT_FALSE(ParseScriptLine(line).has_value()) << '"' << line << '"';
}

TEST(InputScript, ReadsEveryCommand) {
    // The largest 64-bit unsigned value is still accepted; the refusals below include a number of
    // as many digits that is past it.
    EXPECT_EQ(ParseScriptLine("frames 18446744073709551615")->count, 18446744073709551615u);
    // Zero frames is a valid count, and blanks before, between and after the words do not matter
    // here.
    EXPECT_EQ(ParseScriptLine("  frames   0 ")->count, 0u);
    // Scan codes are hexadecimal in either case, and 01 and 7F are the two ends of the accepted
    // range.
    EXPECT_EQ(ParseScriptLine("down 01")->scanCode, 0x01);
    EXPECT_EQ(ParseScriptLine("up 7f")->scanCode, 0x7F);
    EXPECT_EQ(ParseScriptLine("down 1E")->command, ScriptCommand::Down);
    EXPECT_EQ(ParseScriptLine("up 4B")->command, ScriptCommand::Up);
    // The text is kept as it stands, with its own blanks and signs.
    EXPECT_EQ(ParseScriptLine("type dx! = dx! + 10")->text, "dx! = dx! + 10");
    // Only one blank separates the command from its text. Of the three here two belong to the
    // text, and so does the one at the end, unlike in the other commands.
    EXPECT_EQ(ParseScriptLine("type   two blanks lead ")->text, "  two blanks lead ");
    EXPECT_EQ(ParseScriptLine("clock 2.5")->seconds, 2.5);
    EXPECT_EQ(ParseScriptLine("tick 0")->seconds, 0.0);
    // A mouse position may be negative, while the counts and seconds may not.
    const ScriptLine mouse = *ParseScriptLine("mouse 400 -3 1");
    EXPECT_EQ(mouse.command, ScriptCommand::Mouse);
    EXPECT_EQ(std::make_tuple(mouse.x, mouse.y, mouse.buttons), std::make_tuple(400, -3, 1));
    // These commands all carry a file name in the text field, so one loop checks them.
    const std::vector<std::pair<const char*, ScriptCommand>> files = {{"dump", ScriptCommand::Dump},
                                                                      {"shot", ScriptCommand::Shot},
                                                                      {"welcome", ScriptCommand::Welcome}};
    for (const auto& [name, command] : files) {
        const ScriptLine parsed = *ParseScriptLine(std::string(name) + " out/file.x");
        EXPECT_EQ(parsed.command, command) << name;
        EXPECT_EQ(parsed.text, "out/file.x") << name;
    }
}

TEST(InputScript, NamesEachKeyAsTheKeyboardBufferHoldsIt) {
    // Keys of this group set character and leave extendedKey false. A caller must look at
    // extendedKey first to know which of the two fields holds the key.
    const std::vector<std::pair<const char*, char>> characters = {{"enter", 13}, {"esc", 27},   {"bksp", 8},
                                                                  {"tab", 9},    {"space", 32}, {"backquote", 96}};
    for (const auto& [name, code] : characters) {
        const ScriptLine key = *ParseScriptLine(std::string("key ") + name);
        EXPECT_FALSE(key.extendedKey) << name;
        EXPECT_EQ(key.character, code) << name;
    }
    // Keys of this group have no character and are told by scan code. "up" and "down" are also
    // command words, but after "key" they name the arrows.
    const std::vector<std::pair<const char*, int>> extended = {{"up", 72},   {"down", 80}, {"left", 75}, {"right", 77},
                                                               {"pgup", 73}, {"pgdn", 81}, {"home", 71}, {"end", 79},
                                                               {"ins", 82},  {"del", 83},  {"f1", 59},   {"f5", 63},
                                                               {"f10", 68}};
    for (const auto& [name, scanCode] : extended) {
        const ScriptLine key = *ParseScriptLine(std::string("key ") + name);
        EXPECT_TRUE(key.extendedKey) << name;
        EXPECT_EQ(key.scanCode, scanCode) << name;
    }
}

TEST(InputScript, RefusesMalformedLinesWithTheReason) {
    // Each reason is looked for as a part of the message, so a case may give only the words that
    // matter to it. Command and key names are sensitive to case. Control characters must come out
    // escaped, as in \x7F with capital digits, so that a message stays on one readable line. A
    // scan code needs exactly two digits, and 40000 is refused as a mouse position although it is
    // whole, so that range has an upper end.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"fly 3", "unknown command \"fly\""},
        {"Frames 1", "unknown command"},
        {"frames", "missing argument"},
        {"frames 1 2", "surplus argument"},
        {"frames -1", "not a whole number >= 0"},
        {"frames 1.5", "not a whole number >= 0"},
        {"frames +1", "not a whole number >= 0"},
        {"frames 99999999999999999999", "not a whole number >= 0"},
        {"down 00", "not a scan code from 01 to 7F"},
        {"down 80", "not a scan code from 01 to 7F"},
        {"up 0x1", "not a scan code from 01 to 7F"},
        {"up 001", "not a scan code from 01 to 7F"},
        {"down", "missing argument"},
        {"key return", "unknown key name \"return\""},
        {"key ENTER", "unknown key name"},
        {"key", "missing argument"},
        {"key up down", "surplus argument"},
        {"type", "missing argument"},
        {"type ", "missing argument"},
        {"clock -1", "not a number of seconds >= 0"},
        {"clock inf", "not a number of seconds >= 0"},
        {"tick nan", "not a number of seconds >= 0"},
        {"tick 1s", "not a number of seconds >= 0"},
        {"mouse 1 2", "missing argument"},
        {"mouse 1 2 3 4", "surplus argument"},
        {"mouse 1 40000 0", "not a whole number"},
        {"dump", "missing argument"},
        {"shot a b", "surplus argument"},
        {"welcome", "missing argument"},
        {"\r", "unknown command \"\\r\""},
        {"fr\x01mes\x7f 1", "unknown command \"fr\\x01mes\\x7F\""},
        {"key \x1b", "unknown key name \"\\x1B\""},
        {"frames 1\x0c", "\"1\\x0C\" is not a whole number"},
    };
    // Every case runs even when an earlier one fails.
    for (const auto& [line, reason] : cases) {
        try {
            ParseScriptLine(line);
            // Reached only if the line was accepted, because a refusal leaves the block by its
            // exception.
            ADD_FAILURE() << "accepted: " << line;
        } catch (const MalformedLine& malformed) {
            // Only MalformedLine counts as a refusal; an exception of an unrelated type is not
            // caught here and fails the test.
            EXPECT_NE(std::string(malformed.what()).find(reason), std::string::npos)
                << line << ": " << malformed.what();
        }
    }
}

}  // namespace vyrex
