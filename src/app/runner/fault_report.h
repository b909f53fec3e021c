// The --faults report of both programs: each fault that abandons a frame, as one line.
#pragma once
#include <cstdint>
#include <iosfwd>

namespace vyrex {

struct Game;

// From now on each fault the frame recovery catches is written to out as "fault: REASON".
void ReportFaults(Game& g, std::ostream& out);
// The same, leaving out a fault of a frame up to printedThrough (read at each fault): vyrex
// --play replays a recording from its start after a seek, and meets those faults again.
void ReportFaultsAfter(Game& g, std::ostream& out, const uint64_t& printedThrough);

}  // namespace vyrex
