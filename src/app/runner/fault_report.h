// The --faults report of both programs: each fault that abandons a frame, as one line.
#pragma once
#include <iosfwd>

namespace vyrex {

struct Game;

// From now on each fault the frame recovery catches is written to out as "fault: REASON".
void ReportFaults(Game& g, std::ostream& out);

}  // namespace vyrex
