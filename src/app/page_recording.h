// A flight recorded in the web page: a new recording in the play folder, with vyrex --record's header.
#pragma once
#include <ctime>
#include <string>
#include <vector>

#include "app/runner/recording_header.h"

namespace vyrex {

class Machine;
struct Game;

// What the page names itself in the header of its recordings.
inline constexpr const char* kPageProgram = "vyrex-web";

// The level files' hashes as the page's recordings give them; none without the browser's Web Crypto.
std::vector<LevelFileHash> HashLevelFilesInPage();

// A name for a recording made at when that no file in the working folder has: flight-DATE-TIME.vxs,
// then flight-DATE-TIME-2.vxs and on; "" when every one tried is taken.
std::string NewRecordingName(std::time_t when);

// From now on what machine routes to g is recorded, as vyrex --record records it, into a new
// file of the working folder; its name, or "" when it could not be made.
std::string RecordFlight(Machine& machine, const Game& g);

}  // namespace vyrex
