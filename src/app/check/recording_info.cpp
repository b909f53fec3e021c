// vyrex-check --info: what a recording says of itself in its header, and how long and how many frames it plays.
#include "app/check/recording_info.h"

#include <fmt/format.h>

#include <iterator>
#include <optional>
#include <sstream>

#include "app/check/check_options.h"
#include "app/check/findings_printer.h"
#include "app/check/opened_file.h"
#include "app/runner/input_script.h"
#include "app/runner/script_length.h"
#include "fault/message_text.h"

namespace vyrex {

namespace {

// The most bytes of a header line shown: a level file's hash line fits whole.
constexpr size_t kShownHeaderBytes = 160;

// The comment lines the script begins with, as vyrex --record writes them and the runners skip them.
std::vector<std::string> HeaderLines(const std::string& bytes) {
    std::istringstream in(bytes);
    std::vector<std::string> lines;
    for (std::string line; in.peek() == '#' && ReadScriptLine(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

int PrintRecordingInfo(const std::string& path, std::ostream& out) {
    Findings findings;
    std::optional<std::ifstream> in;
    if (!RefusedAsDeviceOrPipe(path, findings))
        in = OpenCheckedFile(path, {Severity::Error, "a folder, which no runner can play"}, findings);
    if (!in) {
        PrintFindings(out, path, findings);
        return kCheckFoundErrors;
    }
    const std::string bytes{std::istreambuf_iterator<char>(*in), std::istreambuf_iterator<char>()};
    const std::vector<std::string> header = HeaderLines(bytes);
    if (header.empty()) out << "no header: the file begins with no comment line, as vyrex --record writes\n";
    for (const std::string& line : header) out << EscapedText(Quoted(line, "", kShownHeaderBytes)) << '\n';
    const ScriptMeasure measure = MeasureScript(bytes);
    out << fmt::format("length {:.2f} s\nframes {}\n", measure.seconds, measure.frames);
    if (measure.firstUnread) {
        out << "line " << measure.firstUnread->number
            << " does not read, and a run stops there: " << EscapedText(measure.firstUnread->reason) << '\n';
    }
    return kCheckClean;
}

}  // namespace vyrex
