// The --faults report of both programs: each fault that abandons a frame, as one line.
#include "app/runner/fault_report.h"

#include <ostream>
#include <string>

#include "fault/message_text.h"
#include "records/game.h"

namespace vyrex {

void ReportFaults(Game& g, std::ostream& out) {
    // A file name typed in the console may hold any byte; escaped, the report stays one line.
    g.faultReport = [&out](uint64_t frame, const std::string& reason) {
        out << "fault: frame " << frame << ": " << EscapedText(reason) << std::endl;
    };
}

}  // namespace vyrex
