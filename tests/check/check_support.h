// The checker's tests: vyrex-check and vyrex-headless run as a player runs them, in a folder of the test's.
#pragma once
#include <string>
#include <vector>

#include "app/json_reader.h"
#include "app/program_run.h"

namespace vyrex {

// vyrex-check with these arguments in the current folder.
ProgramEnd RunCheck(const std::vector<std::string>& arguments);

// Every shipped data file the current folder lacks, copied in as a first start copies them.
void AddShippedData();

// A console script of the current folder loaded at the console's first line as a player loads
// it (`load NAME`, PgDn over its lines), run, and the game left to run for seconds; the state is
// dumped at the end. The run reports its faults (--faults).
struct GameRun {
    ProgramEnd end;
    JsonValue dump;
};
GameRun RunScriptInGame(const std::string& name, int lines, double seconds);

// The console line that load put a line of the file on, loaded from the console's first line.
int ConsoleLineOf(int fileLine);

}  // namespace vyrex
