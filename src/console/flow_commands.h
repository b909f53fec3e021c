// The commands that steer a script: gosub and return, loop, if.
#pragma once
#include <cstdint>
#include <string>

#include "records/console_state.h"

namespace vyrex {

struct Game;

// Where a gosub to a missing label sends the script: line 700, which lies after every script, so
// the run ends at its next step.
inline constexpr int16_t kMissingLabelTarget = kLastConsoleLine;

// The first line from the top of the buffer holding name followed by a colon, anywhere in it;
// kMissingLabelTarget when there is none.
int16_t FindLabel(const ConsoleState& console, const std::string& name);

void GosubCommand(Game& g);
void ReturnCommand(Game& g);
void IfCommand(Game& g);
void LoopCommand(Game& g);

}  // namespace vyrex
