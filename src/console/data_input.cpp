// open and input: a data file read item by item into console variables.
#include "console/data_input.h"

#include <fcntl.h>
#include <cerrno>
#include <fstream>
#include <string>

#include "console/console_text.h"
#include "console/registry.h"
#include "console/safe_path.h"
#include "fault/runtime_fault.h"
#include "files/confined_open.h"
#include "files/descriptor_stream.h"
#include "records/game.h"

namespace vyrex {

namespace {

constexpr int kEnd = std::char_traits<char>::eof();

bool IsLineEnd(int c) { return c == '\r' || c == '\n'; }

// A line end counts once, whether CR LF, CR or LF.
void SkipLineEnd(std::istream& in) {
    if (in.get() == '\r' && in.peek() == '\n') in.get();
}

// Decided: blanks, then one comma or line end: the separator is read with the item before it.
void SkipSeparator(std::istream& in) {
    while (in.peek() == ' ') in.get();
    if (in.peek() == ',') {
        in.get();
    } else if (IsLineEnd(in.peek())) {
        SkipLineEnd(in);
    }
}

std::istream& ItemStart(Game& g) {
    std::fstream& in = g.files.input;
    if (!in.is_open()) throw RuntimeFault("Bad file number", "input with no file open");
    for (int c = in.peek(); c == ' ' || IsLineEnd(c); c = in.peek()) in.get();
    if (in.peek() == kEnd) throw RuntimeFault("Input past end of file", g.files.inputName);
    return in;
}

std::string ReadUntil(std::istream& in, bool (*ends)(int)) {
    std::string text;
    for (int c = in.peek(); c != kEnd && !ends(c); c = in.peek()) text += static_cast<char>(in.get());
    return text;
}

double ReadNumberItem(Game& g) {
    std::istream& in = ItemStart(g);
    const std::string text = ReadUntil(in, [](int c) { return c == ' ' || c == ',' || IsLineEnd(c); });
    SkipSeparator(in);
    return NumberValue(text);
}

std::string ReadStringItem(Game& g) {
    std::istream& in = ItemStart(g);
    if (in.peek() != '"') {
        // Kept: an unquoted text runs to its comma or line end, trailing blanks and all.
        std::string text = ReadUntil(in, [](int c) { return c == ',' || IsLineEnd(c); });
        SkipSeparator(in);
        return text;
    }
    in.get();
    std::string text = ReadUntil(in, [](int c) { return c == '"'; });
    in.get();
    SkipSeparator(in);
    return text;
}

std::string WithoutBlanks(const std::string& word) {
    std::string name;
    for (char c : word) {
        if (c != ' ') name += c;
    }
    return name;
}

}  // namespace

void OpenCommand(Game& g) {
    std::fstream& channel = g.files.input;
    if (channel.is_open()) channel.close();
    channel.clear();
    if (g.console.words[2] != "input") return;
    const std::string& name = g.console.words[1];
    g.files.inputName = name;
    // Mended: a file outside the game's folder is not read, whether the name or a link in it leads
    // there; nor a FIFO or a device, which would stop the game waiting or feed it without end.
    RequireInWorkingFolder(name, "Cannot open " + name + " for input");
    Opened file = OpenFileBeneath(name, O_RDONLY);
    if (!file.ok()) throw RuntimeFault("Cannot open " + name + " for input", file.reason);
    if (!AttachDescriptor(*channel.rdbuf(), std::move(file.fd), std::ios::in | std::ios::binary))
        throw RuntimeFault("Cannot open " + name + " for input", SystemMessage(errno));
}

// A name with both kinds of type character reads a number and then a string, as it always did.
void InputCommand(Game& g) {
    ConsoleState& c = g.console;
    const std::string name = c.words[1];
    if (name.find_first_of("!%") != std::string::npos) {
        c.resultValue = ReadNumberItem(g);
        c.words[0] = WithoutBlanks(name);
        SetVariable(g);
    }
    if (name.find('$') != std::string::npos) {
        c.stringOperand = ReadStringItem(g);
        c.words[0] = WithoutBlanks(name);
        SetVariable(g);
    }
}

}  // namespace vyrex
