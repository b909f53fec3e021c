// The --faults report of both programs: each fault that abandons a frame, as one line.
#include "app/runner/fault_report.h"

#include <ostream>
#include <string>

#include "fault/message_text.h"
#include "records/game.h"

namespace vyrex {

namespace {

void WriteFault(std::ostream& out, uint64_t frame, const std::string& reason) {
    // A file name typed in the console may hold any byte; escaped, the report stays one line.
    out << "fault: frame " << frame << ": " << EscapedText(reason) << std::endl;
}

}  // namespace

void ReportFaults(Game& g, std::ostream& out) {
    g.faultReport = [&out](uint64_t frame, const std::string& reason) { WriteFault(out, frame, reason); };
}

void ReportFaultsAfter(Game& g, std::ostream& out, const uint64_t& printedThrough) {
    g.faultReport = [&out, &printedThrough](uint64_t frame, const std::string& reason) {
        if (frame > printedThrough) WriteFault(out, frame, reason);
    };
}

}  // namespace vyrex
