// What checking one file found: errors, warnings and their notes, each at its line and column.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vyrex {

// Decided: an error is what stops start-up or a console line; everything the game takes is a warning.
enum class Severity { Error, Warning, Note };

// A place in a file: line and column (in bytes) both from 1, and how many bytes from the column
// the fault takes. Line 0 is the file as a whole, with no line to show.
struct Place {
    int64_t line = 0;
    int64_t column = 0;
    size_t width = 1;
};

struct Finding {
    Severity severity = Severity::Error;
    Place place;
    // The bytes of the file it quotes are already cut (Quoted); they are escaped when printed.
    std::string message;
    std::vector<Finding> notes;
};

// A line of the file as it is shown under a finding; cut means only its start is kept.
struct ShownLine {
    std::string text;
    bool cut = false;
};

struct Findings {
    std::vector<Finding> found;
    // The lines the findings stand on, filled in once the checking is done.
    std::map<int64_t, ShownLine> lines;

    Finding& Error(const Place& place, std::string message);
    Finding& Warning(const Place& place, std::string message);
    int Count(Severity severity) const;
    // The lines the findings and their notes stand on.
    std::set<int64_t> LinesWanted() const;
};

// A note under a finding, pointing at another place: where a label was first defined, say.
void AddNote(Finding& finding, const Place& place, std::string message);

}  // namespace vyrex
