// The --faults report of both programs: each fault that abandons a frame, as one line.
#include "app/common/fault_report.h"

#include <ostream>
#include <string>

#include "app/common/escaped_text.h"
#include "shell/game.h"

void ReportFaults(Game& g, std::ostream& out) {
    // A file name typed in the console may hold any byte; escaped, the report stays one line.
    g.faultReport = [&out](const std::string& reason) { out << "fault: " << EscapedText(reason) << std::endl; };
}
