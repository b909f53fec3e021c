// vyrex-check's reading of a console script file (.txt), as load puts it into the console and run runs it.
#include "app/check/script_check.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "app/check/opened_file.h"
#include "app/check/script_commands.h"
#include "app/check/script_flow.h"
#include "app/check/script_lines.h"
#include "records/game.h"

namespace vyrex {

namespace {

void CheckLinesNotRun(const LoadedLine& line, Findings& findings) {
    if (line.split.count == 0 || line.split.runs) return;
    // The split stops at the thirteenth word, or at the end of a line that ends in blanks.
    if (line.split.cut < line.text.size()) {
        findings.Warning({line.fileLine, static_cast<int64_t>(line.split.cut) + 1, line.text.size() - line.split.cut},
                         "this line is never run: it has more than 12 words");
    } else {
        findings.Warning({line.fileLine, static_cast<int64_t>(line.text.size()), 1},
                         "this line is never run: it ends with a blank");
    }
}

bool OpensInput(const LoadedScript& script) {
    for (const LoadedLine& line : script.lines) {
        for (size_t k = 0; k + 2 < line.split.count; ++k)
            if (line.words[static_cast<int>(k)] == "open" && line.words[static_cast<int>(k) + 2] == "input")
                return true;
    }
    return false;
}

}  // namespace

Findings CheckScriptFile(const std::string& path) {
    Findings findings;
    std::optional<std::ifstream> in =
        OpenCheckedFile(path, {Severity::Error, "a folder, which load cannot read"}, findings);
    if (!in) return findings;
    const std::string bytes{std::istreambuf_iterator<char>(*in), std::istreambuf_iterator<char>()};
    const LoadedScript script = LoadScript(bytes);
    ScratchGame sandbox;
    ScriptFacts facts;
    facts.folder = std::filesystem::path(path).parent_path();
    facts.opensInput = OpensInput(script);
    if (script.startLine && script.endLine) facts.run = std::pair{*script.startLine, *script.endLine};
    facts.sandbox = &sandbox.game;
    for (const LoadedLine& line : script.lines) {
        CheckLinesNotRun(line, findings);
        if (line.split.runs) CheckCommandWords(line.words, line.bufferLine, facts, findings);
    }
    CheckScriptFlow(script, findings);
    if (script.dropped) {
        findings.Warning({static_cast<int64_t>(script.lines.size()) + 1, 1, 1},
                         "the console's lines end at 700: loaded from its first line, the file's lines from here "
                         "on are dropped");
    }
    for (const int64_t wanted : findings.LinesWanted())
        if (wanted <= static_cast<int64_t>(script.lines.size()))
            findings.lines[wanted] = ShownLine{script.lines[static_cast<size_t>(wanted - 1)].text, false};
    return findings;
}

}  // namespace vyrex
