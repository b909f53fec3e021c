// save and load: a marked range of the line buffer to a script file and a script file back.
#include "console/script_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "console/console_text.h"
#include "console/interpreter.h"
#include "console/safe_path.h"
#include "fault/runtime_fault.h"
#include "files/confined_open.h"
#include "files/descriptor_stream.h"
#include "files/replace_file.h"
#include "records/game.h"

namespace vyrex {

namespace {

constexpr std::string_view kScriptExtension = ".txt";
constexpr std::string_view kLineEnd = "\r\n";
constexpr size_t kNameLength = 8;

}  // namespace

// The old file names: eight characters at most, any extension replaced by .txt.
std::string ScriptFileName(const std::string& typed) {
    std::string name = TrimBlanks(std::string_view(typed).substr(0, kNameLength));
    const size_t dot = name.find('.');
    if (dot != std::string::npos) name.erase(dot);
    name += kScriptExtension;
    return name;
}

namespace {

std::string SavedBytes(const Game& g) {
    std::string bytes;
    int line = g.script.printStartLine + 1;
    // At least the line after printstart is written, even when printend lies before it.
    do {
        bytes += LineText(g.console, line);
        bytes += kLineEnd;
        ++line;
    } while (g.script.printEndLine > line);
    return bytes;
}

std::string ReadWholeScript(Game& g, const std::string& name) {
    std::fstream& channel = g.files.script;
    channel.clear();
    Opened file = OpenFileBeneath(name, O_RDONLY);
    if (!file.ok()) throw RuntimeFault("Cannot read " + name, file.reason);
    if (!AttachDescriptor(*channel.rdbuf(), std::move(file.fd), std::ios::in | std::ios::binary))
        throw RuntimeFault("Cannot read " + name, SystemMessage(errno));
    std::string bytes{std::istreambuf_iterator<char>(channel), std::istreambuf_iterator<char>()};
    channel.close();
    return bytes;
}

// Opening for appending makes the file when it is missing, as the old load did.
// Mended: only a regular file beneath the game's folder is opened, so a link that leads out
// makes nothing there and a FIFO never stops the game waiting for a writer.
bool ScriptIsEmpty(const std::string& name) {
    const Opened file = OpenFileBeneath(name, O_WRONLY | O_CREAT | O_APPEND);
    if (!file.ok()) throw RuntimeFault("Cannot open " + name, file.reason);
    struct stat status {};
    return ::fstat(file.fd.get(), &status) == 0 && status.st_size == 0;
}

// Decided: one line of the file from `from` on ends at CR (with the LF after it) or at a lone LF.
std::string_view NextLine(std::string_view bytes, size_t& from) {
    const size_t end = std::min(bytes.find_first_of("\r\n", from), bytes.size());
    std::string_view line = bytes.substr(from, end - from);
    from = end;
    if (from < bytes.size() && bytes[from] == '\r') ++from;
    if (from < bytes.size() && bytes[from] == '\n') ++from;
    return line;
}

}  // namespace

void SaveCommand(Game& g) {
    std::string& name = g.console.words[1];
    name = ScriptFileName(name);
    // Mended: a name that leaves the game's folder is refused; the dot rule has already run.
    RequireInWorkingFolder(name, "Cannot write " + name);
    // Mended: written whole beside the old file and renamed over it, so a failed save keeps the old script;
    // and written only beneath the game's folder, however the name's links lead.
    ReplaceFile(name, SavedBytes(g), Reach::WorkingFolder);
}

void LoadCommand(Game& g) {
    const std::string name = g.console.words[1] + std::string(kScriptExtension);
    // Mended: a name that leaves the game's folder is refused before the missing file is made.
    RequireInWorkingFolder(name, "Cannot open " + name);
    if (ScriptIsEmpty(name)) return;
    PlaceLoadedLines(g, ReadWholeScript(g, name));
}

PlacedLines PlaceLoadedLines(Game& g, std::string_view bytes) {
    const int first = ClampLine(g.console.current) + 1;
    int line = first;
    size_t from = 0;
    // Lines that would fall past the end of the buffer are dropped, markers and all.
    for (; from < bytes.size() && line <= kLastConsoleLine; ++line) {
        std::string& stored = g.console.lines[static_cast<size_t>(line)];
        stored = NextLine(bytes, from);
        // Kept: the markers go by substring, so printstart and printend set them too; the last one wins.
        if (stored.find("start") != std::string::npos) g.script.startLine = static_cast<int16_t>(line);
        if (stored.find("end") != std::string::npos) g.script.endLine = static_cast<int16_t>(line);
    }
    return {line - first, from < bytes.size()};
}

}  // namespace vyrex
